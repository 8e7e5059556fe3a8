/*
 * Turns a stored level's comma-joined content into display answers, their normal forms and any
 * alternatives, then hands a guess to the game's own judge. The two answer lists run in parallel,
 * so one index serves both.
 */
#include "level_answers.h"

#include "level_pack.h"

#include "rules/toolkit.h"
#include "platform/base/text.h"

#include <algorithm>

namespace LevelServer {
namespace {

std::vector<std::u16string> SplitAtCommas(std::string_view content) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    // The bound is inclusive so that the text after the last comma counts, even when empty: "a,"
    // gives "a" and "", and empty content gives one empty part. For "ab,c" start goes 0, 3, 5 and
    // stops.
    while (start <= content.size()) {
        const std::size_t end = std::min(content.find(',', start), content.size());
        parts.push_back(Platform::Text::ToUtf16(content.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

}  // namespace

LevelAnswers::LevelAnswers(const StoredLevel& level, const Vantle::Models::Locale& locale)
    : locale_(locale), answers_(SplitAtCommas(level.content)) {
    for (const std::u16string& answer : answers_) {
        normalAnswers_.push_back(Vantle::Appendix::Toolkit::PreprocessString(answer, locale.Culture()));
    }
    // Empty text means no alternatives, and the member stays default-built.
    if (!level.alternatives.empty()) {
        alternatives_ = Vantle::Models::AlternativeForms::Of(
            Vantle::Models::ParseAlternativesContent(level.alternatives, AnswersPerLevel), locale.Culture());
    }
}

Vantle::Controllers::AnswerMatch LevelAnswers::Judge(std::u16string_view guess) const {
    return Vantle::Controllers::JudgeAnswer(guess, normalAnswers_, locale_, alternatives_);
}

}  // namespace LevelServer

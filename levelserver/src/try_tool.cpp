/*
 * Answers authoring requests, one JSON line at a time, with the game's own normalizing and
 * judging. RunTryTool passes each non-blank line to AnswerTryLine, which parses it and lets Answer
 * choose between normalizing a text, judging against a stored level and judging against answers in
 * the line. The helpers report bad input by throwing BadRequest, whose text becomes the answer to
 * that line, so the next line is still read.
 */
#include "try_tool.h"

#include "level_answers.h"
#include "level_pack.h"
#include "locale_code.h"

#include "rules/answer_judge.h"
#include "rules/toolkit.h"
#include "platform/base/json_text.h"
#include "platform/base/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace LevelServer {
namespace {

using nlohmann::json;
using Vantle::Appendix::Toolkit;

// The message is shown to the author as it stands, so it should say what to change in the line.
// The type of its own lets AnswerTryLine tell a bad request from other exceptions, which it passes
// on.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An indent of -1 keeps the answer on a single line, which the one-answer-per-line format depends
// on. ordered_json keeps members in the order they were added, so index comes before rule.
std::string Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The reference points into the request and is valid no longer than that.
const json& Require(const json& request, const char* member) {
    const auto found = request.find(member);
    if (found == request.end()) {
        throw BadRequest(std::string(member) + " is missing");
    }
    return *found;
}

std::string RequireText(const json& request, const char* member) {
    const json& value = Require(request, member);
    if (!value.is_string()) {
        throw BadRequest(std::string(member) + " must be a string");
    }
    return value.get<std::string>();
}

// Applied to the guess and to the answers in a line alike, so both sides of a judgement have the
// same form.
std::u16string Normalized(const std::string& text, const Vantle::Models::Locale& locale) {
    return Toolkit::PreprocessString(Platform::Text::ToUtf16(text), locale.Culture());
}

// Seven answers, as in a level: the typo rule looks at every answer's length, so fewer answers
// would judge differently than the game does.
std::vector<std::u16string> NormalizedAnswers(const json& request, const Vantle::Models::Locale& locale) {
    const json& answers = Require(request, "answers");
    // The type is tested first, because an object with seven members also has size seven.
    if (!answers.is_array() || answers.size() != AnswersPerLevel ||
        !std::all_of(answers.begin(), answers.end(), [](const json& a) { return a.is_string(); })) {
        throw BadRequest("answers must be an array of seven strings");
    }
    std::vector<std::u16string> normalized;
    for (const json& answer : answers) {
        normalized.push_back(Normalized(answer.get<std::string>(), locale));
    }
    return normalized;
}

// A stored level's answers and alternatives, as the game has them under the line's locale. The
// answer found is named, so an author sees at once where a guess went.
nlohmann::ordered_json JudgeStoredLevel(const json& request, const Vantle::Models::Locale& locale,
                                        const std::u16string& guess, LevelStore* store) {
    if (store == nullptr) {
        throw BadRequest("a line with a level needs the store: run try with --db");
    }
    const std::string id = RequireText(request, "level");
    const std::optional<StoredLevel> level = store->LevelById(id);
    if (!level) {
        throw BadRequest("no level has the id " + id);
    }
    if (level->mode == "learning") {
        throw BadRequest(id + " is a learning level: its answers come from the players");
    }
    const LevelAnswers answers(*level, locale);
    const auto match = answers.Judge(guess);
    nlohmann::ordered_json answer{{"index", match.index}, {"rule", Vantle::Controllers::AnswerRuleName(match.rule)}};
    // The index names an answer just when there is a match. For an alternative it is that of the
    // answer it belongs to: chevaux, an alternative of Cheval, answers index 3 and "Cheval".
    if (match.Found()) {
        answer["answer"] = Platform::Text::ToUtf8(answers.Answer(match.index));
    }
    return answer;
}

nlohmann::ordered_json Answer(const json& request, LevelStore* store) {
    if (!request.is_object()) {
        throw BadRequest("each line must be a JSON object");
    }
    // Each form of request needs the locale, so it is checked before the form is chosen.
    const std::optional<Vantle::Models::Locale> locale = ParseLocaleCode(RequireText(request, "locale"));
    if (!locale) {
        throw BadRequest("locale must look like en or en_US");
    }
    // The order of these tests decides when a line holds more than it needs: text wins over guess,
    // and level wins over answers.
    if (request.contains("text")) {
        return {{"normalized", Platform::Text::ToUtf8(Normalized(RequireText(request, "text"), *locale))}};
    }
    if (!request.contains("guess")) {
        throw BadRequest("a line needs either text, or a guess with answers or a level");
    }
    const std::u16string guess = Normalized(RequireText(request, "guess"), *locale);
    if (request.contains("level")) {
        return JudgeStoredLevel(request, *locale, guess, store);
    }
    const std::vector<std::u16string> answers = NormalizedAnswers(request, *locale);
    const auto match = Vantle::Controllers::JudgeAnswer(guess, answers, *locale);
    return {{"index", match.index}, {"rule", Vantle::Controllers::AnswerRuleName(match.rule)}};
}

// An empty line counts as blank too, and so does the lone carriage return that getline leaves of
// an empty line with Windows line endings.
bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::string AnswerTryLine(std::string_view line, LevelStore* store) {
    try {
        // Parsing and answering share one try block, so either kind of failure still yields
        // exactly one line of output.
        return Dump(Answer(Platform::Json::Parse(line), store));
    } catch (const Platform::Json::ParseError&) {
        return Dump(json{{"error", "the line is not valid JSON"}});
    } catch (const BadRequest& error) {
        return Dump(json{{"error", error.what()}});
    }
}

void RunTryTool(std::istream& in, std::ostream& out, LevelStore* store) {
    std::string line;
    while (std::getline(in, line)) {
        if (!IsBlank(line)) {
            // endl flushes, so a program that drives the tool through a pipe can wait for an
            // answer before it sends its next line.
            out << AnswerTryLine(line, store) << std::endl;
        }
    }
}

}  // namespace LevelServer

/*
 * Builds the saved JSON text in pieces, so that a growing record needs only its new entries
 * encoded. Update re-encodes the head (id, locale, state and script) when one of those members
 * differs from the copy kept in head_, and extends the stored entries of the four growing lists.
 * Text then joins the pieces with the member names and brackets. It needs an Update first, because
 * the opening brace comes from the encoded head.
 */
#include "rules/models/level_progression_text.h"

#include <nlohmann/json.hpp>

#include "platform/base/text.h"

namespace Vantle::Models {
namespace {

using nlohmann::ordered_json;

// A text that is not valid UTF-8 (a lone surrogate half) is written with replacement characters.
std::string Encode(const ordered_json& value) { return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

std::string EncodeEntry(const std::u16string& text) { return Encode(Platform::Text::ToUtf8(text)); }
std::string EncodeEntry(std::int32_t number) { return std::to_string(number); }
// Joker letters are written as their code units, so that any code unit reads back unchanged.
std::string EncodeEntry(char16_t letter) { return std::to_string(static_cast<std::int32_t>(letter)); }

// `count` entries are already in `items`, and only those after them are encoded: with count 2 and
// three entries, just a comma and the third are added. A changed entry in a list that did not
// shrink goes unnoticed, hence Forget.
template <typename T>
void Follow(const std::vector<T>& entries, std::size_t& count, std::string& items) {
    if (entries.size() < count) {  // a list that shrank was replaced: encoded afresh
        count = 0;
        items.clear();
    }
    for (; count < entries.size(); ++count) {
        if (count > 0) items += ',';
        items += EncodeEntry(entries[count]);
    }
}

bool SameHead(const LevelProgressionRecord& a, const LevelProgressionRecord& b) {
    return a.id == b.id && a.locale == b.locale && a.state == b.state && a.indexAnswersLearning == b.indexAnswersLearning;
}

}  // namespace

void LevelProgressionText::Forget() { *this = LevelProgressionText{}; }

void LevelProgressionText::EncodeHead(const LevelProgressionRecord& record) {
    head_.id = record.id;
    head_.locale = record.locale;
    head_.state = record.state;
    head_.indexAnswersLearning = record.indexAnswersLearning;
    std::string script;
    for (const std::int32_t entry : record.indexAnswersLearning) script += (script.empty() ? "" : ",") + EncodeEntry(entry);
    headText_ = R"({"id":)" + Encode(record.id) + R"(,"locale":)" + Encode(record.locale) +
                R"(,"state":)" + EncodeEntry(static_cast<std::int32_t>(record.state)) +
                R"(,"indexAnswersLearning":[)" + script + "]";
}

void LevelProgressionText::Update(const LevelProgressionRecord& record) {
    // A record of defaults equals the untouched head_, so comparison alone would leave headText_
    // empty on the first call; encoded_ forces that first encoding.
    if (!encoded_ || !SameHead(head_, record)) EncodeHead(record);
    encoded_ = true;
    Follow(record.userAnswers, userAnswers_.count, userAnswers_.items);
    Follow(record.brutUserAnswers, brutUserAnswers_.count, brutUserAnswers_.items);
    Follow(record.indexAnswersFound, indexAnswersFound_.count, indexAnswersFound_.items);
    Follow(record.jokerLetters, jokerLetters_.count, jokerLetters_.items);
}

std::string LevelProgressionText::Text() const {
    std::string text;
    // The names and brackets added below take 80 characters, so 96 covers them and the text grows
    // without reallocating.
    text.reserve(headText_.size() + userAnswers_.items.size() + brutUserAnswers_.items.size() +
                 indexAnswersFound_.items.size() + jokerLetters_.items.size() + 96);
    text += headText_;
    text += R"(,"userAnswers":[)";
    text += userAnswers_.items;
    text += R"(],"brutUserAnswers":[)";
    text += brutUserAnswers_.items;
    text += R"(],"indexAnswersFound":[)";
    text += indexAnswersFound_.items;
    text += R"(],"jokerLetters":[)";
    text += jokerLetters_.items;
    text += "]}";
    return text;
}

}  // namespace Vantle::Models

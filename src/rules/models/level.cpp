/*
 * Builds a level from its record and keeps display texts and normal forms in step. The constructor
 * decrypts the content and splits it at commas; the mode then decides whether the pieces are seven
 * answers or the integers of a learning script. Alternatives are read only after the answers have
 * passed their checks, and the remaining fields follow once the content is known. A refused mode,
 * count or range throws LevelError during construction, while the range-checking setters throw
 * std::invalid_argument.
 */
#include "rules/models/level.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "rules/models/content_key.h"
#include "rules/models/level_error.h"
#include "rules/toolkit.h"

namespace Vantle::Models {
namespace {

using Appendix::Toolkit;

constexpr std::int32_t RefusedSlot = -1;
constexpr auto LastSlot = static_cast<std::int32_t>(Level::AnswerCount) - 1;

// Keeps empty pieces, so "a,,b" gives three parts and an empty text gives one. A stray comma
// therefore changes the number of parts and shows up in the later checks instead of being
// swallowed.
std::vector<std::u16string> SplitAtCommas(std::u16string_view content) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t comma = content.find(u','); comma != std::u16string_view::npos;
         comma = content.find(u',', start)) {
        parts.emplace_back(content.substr(start, comma - start));
        start = comma + 1;
    }
    parts.emplace_back(content.substr(start));
    return parts;
}

// Decimal digits with an optional leading "-", nothing else (no "+", no spaces), within 32 bits.
std::int32_t ParseScriptEntry(const std::u16string& entry) {
    const std::string text = Platform::Text::ToUtf8(entry);
    std::int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [parsedEnd, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: for "3x" from_chars reports success with value 3 and stops at the x,
    // so only the end comparison refuses it.
    if (error != std::errc() || parsedEnd != end) {
        throw LevelError("Invalid level script: an entry is not a 32-bit integer.");
    }
    return value;
}

std::vector<std::int32_t> ParseScript(const std::vector<std::u16string>& parts) {
    std::vector<std::int32_t> script;
    script.reserve(parts.size());
    std::transform(parts.begin(), parts.end(), std::back_inserter(script), ParseScriptEntry);
    return script;
}

Level::Type TypeOfMode(const std::string& mode) {
    if (mode == "normal") return Level::Type::Normal;
    if (mode == "learning") return Level::Type::Learning;
    if (mode == "predictive") return Level::Type::Predictive;
    throw LevelError("Invalid level mode.");
}

constexpr const char* ScriptRangeMessage = "Invalid level script: a slot lies outside -1..6.";
constexpr const char* PreAnswerRangeMessage = "Invalid pre-revealed answer: an index lies outside 0..6.";

// A missing script passes, which lets SetIndexAnswers clear the script with an empty optional.
bool SlotsInRange(const std::optional<std::vector<std::int32_t>>& script) {
    return !script || std::all_of(script->begin(), script->end(),
                                  [](std::int32_t slot) { return slot >= RefusedSlot && slot <= LastSlot; });
}

bool IndicesInRange(const std::vector<std::int32_t>& indices) {
    return std::all_of(indices.begin(), indices.end(), [](std::int32_t i) { return i >= 0 && i <= LastSlot; });
}

std::vector<std::int32_t> PreAnswersOf(const LevelResponse& response, Level::Type type) {
    // A learning level's pre-revealed indices are dropped before the range check, so even an index
    // out of range raises no error there.
    if (type == Level::Type::Learning || !response.preanswer) return {};
    if (!IndicesInRange(*response.preanswer)) throw LevelError(PreAnswerRangeMessage);
    return *response.preanswer;
}

bool IsNonHidden(char16_t c) {
    return std::find(Level::_nonHiddenCharacters.begin(), Level::_nonHiddenCharacters.end(), c) !=
           Level::_nonHiddenCharacters.end();
}

// The rest of the game plays ranks 1 to 7, and an answer with no normal form can never be guessed.
void RequireSevenAnswers(const std::vector<std::u16string>& preprocessAnswers) {
    if (preprocessAnswers.size() != Level::AnswerCount) {
        throw LevelError("Invalid level content: " + std::to_string(preprocessAnswers.size()) +
                         " answers instead of 7.");
    }
    const auto empty = std::find(preprocessAnswers.begin(), preprocessAnswers.end(), std::u16string());
    if (empty != preprocessAnswers.end()) {
        throw LevelError("Invalid level content: answer " + std::to_string(empty - preprocessAnswers.begin() + 1) +
                         " is empty.");
    }
}

// An alternative with no normal form would match nothing a player can type, and some rewritten
// guesses are empty: it could only do harm.
void RequireNamedAlternatives(const AlternativeForms& alternatives) {
    const auto empty = std::find(alternatives.forms.begin(), alternatives.forms.end(), std::u16string());
    if (empty != alternatives.forms.end()) {
        // The position in the flat forms is not the answer's rank; owners translates it to a
        // 0-based answer index, and the message adds 1.
        const std::int32_t answer = alternatives.owners[static_cast<std::size_t>(empty - alternatives.forms.begin())];
        throw LevelError("Invalid level alternatives: an alternative of answer " + std::to_string(answer + 1) +
                         " is empty.");
    }
}

}  // namespace

Level::Level(const LevelResponse& response) : Level(response, Toolkit::GameCulture()) {}

Level::Level(const LevelResponse& response, const Platform::Text::Culture& culture) {
    // Must come first: the letter count below reads state_ and answers_, and PreAnswersOf needs
    // the type.
    ReadContent(response, culture);
    id_ = response.id;
    locale_ = response.lang;
    theme_ = Platform::Text::ToUtf16(response.media);
    // There can be no more free jokers than letters to reveal: 50 jokers on answers with 32
    // letters become 32, and a learning level, whose count is 0, gets none from a positive number.
    preJoker_ = std::min(response.prejoker, CountLettersInAnswers());
    preAnswers_ = PreAnswersOf(response, state_);
    sendAnalytics_ = response.stats;
    indexBackground_ = response.indexBackground;
}

void Level::ReadContent(const LevelResponse& response, const Platform::Text::Culture& culture) {
    // Decryption precedes the mode check, so content that fails to decrypt is reported as such
    // even when the mode is unknown too.
    std::vector<std::u16string> parts = SplitAtCommas(Toolkit::Decrypt(response.answers, ContentKey));
    const Type type = TypeOfMode(response.mode);
    state_ = type;
    if (type == Type::Learning) {
        if (!response.alternatives.empty()) throw LevelError("Invalid level alternatives: a learning level has none.");
        indexAnswers_ = ParseScript(parts);
        if (!SlotsInRange(indexAnswers_)) throw LevelError(ScriptRangeMessage);
        // Seven empty slots are stored so that SetAnswer has a valid index for each script slot
        // 0..6. The return then skips RequireSevenAnswers, which refuses empty entries.
        SetAnswers(std::vector<std::u16string>(AnswerCount), culture);
        return;
    }
    SetAnswers(std::move(parts), culture);
    // Runs after SetAnswers because it judges the normal forms, which exist only from then on, and
    // not the display texts.
    RequireSevenAnswers(preprocessAnswers_);
    ReadAlternatives(response, culture);
}

void Level::ReadAlternatives(const LevelResponse& response, const Platform::Text::Culture& culture) {
    // A record without alternatives is valid and leaves both alternative members empty.
    if (response.alternatives.empty()) return;
    const std::string content = Platform::Text::ToUtf8(Toolkit::Decrypt(response.alternatives, ContentKey));
    SetAlternatives(ParseAlternativesContent(content, AnswerCount), culture);
    // This check can follow the storing because a throw here ends the construction, so no level
    // with an empty form remains.
    RequireNamedAlternatives(preprocessAlternatives_);
}

std::int32_t Level::CountLettersInAnswers() const {
    if (state_ == Type::Learning) return 0;
    std::size_t letters = 0;
    for (const std::u16string& answer : answers_) {
        // Counts UTF-16 units of the display text apart from hyphens and spaces: "ab-c d" counts
        // 4.
        letters += static_cast<std::size_t>(std::count_if(answer.begin(), answer.end(), [](char16_t c) { return !IsNonHidden(c); }));
    }
    // The sum is capped while still a size_t, since a larger value would not fit the 32-bit
    // result.
    return static_cast<std::int32_t>(std::min<std::size_t>(letters, std::numeric_limits<std::int32_t>::max()));
}

void Level::SetAnswers(std::vector<std::u16string> answers) { SetAnswers(std::move(answers), Toolkit::GameCulture()); }

void Level::SetAnswers(std::vector<std::u16string> answers, const Platform::Text::Culture& culture) {
    std::vector<std::u16string> normal;
    normal.reserve(answers.size());
    // The normal forms are built in a local vector before either member changes, so a throw in
    // PreprocessString leaves the old pair matching. The loop also has to finish before answers is
    // moved from.
    for (const std::u16string& answer : answers) normal.push_back(Toolkit::PreprocessString(answer, culture));
    answers_ = std::move(answers);
    preprocessAnswers_ = std::move(normal);
}

void Level::SetAlternatives(AlternativeLists alternatives) {
    SetAlternatives(std::move(alternatives), Toolkit::GameCulture());
}

void Level::SetAlternatives(AlternativeLists alternatives, const Platform::Text::Culture& culture) {
    // Of reads the lists, so it must run before the next line moves them away.
    preprocessAlternatives_ = AlternativeForms::Of(alternatives, culture);
    alternatives_ = std::move(alternatives);
}

// The normal form stays as it was, so after this call the two vectors may differ at this index;
// at() throws for an index past the end.
void Level::SetAnswer(std::size_t index, std::u16string answer) { answers_.at(index) = std::move(answer); }

void Level::SetIndexAnswers(std::optional<std::vector<std::int32_t>> script) {
    // The whole script is checked before it is stored, so a refused one leaves the previous script
    // in place.
    if (!SlotsInRange(script)) throw std::invalid_argument(ScriptRangeMessage);
    indexAnswers_ = std::move(script);
}

void Level::SetPreAnswers(std::vector<std::int32_t> indices) {
    // Checks range only: duplicates and the order given are kept, and the level's type is not
    // consulted here, unlike in PreAnswersOf.
    if (!IndicesInRange(indices)) throw std::invalid_argument(PreAnswerRangeMessage);
    preAnswers_ = std::move(indices);
}

}  // namespace Vantle::Models

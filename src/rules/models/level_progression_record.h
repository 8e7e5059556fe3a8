// The saved form of the player's state in one level: enough to find the same state again when the
// same level is loaded after a restart. Private to the app: it reads back only what it wrote.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/models/level.h"

namespace Vantle::Models {

// A saved text that is not a progression record.
class ProgressionRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelProgressionRecord {
    std::string id;
    std::string locale;  // the level's language code
    Level::Type state = Level::Type::None;
    std::vector<std::int32_t> indexAnswersLearning;  // the learning script, empty for other levels
    std::vector<std::u16string> userAnswers;         // distinct normalised guesses, first typed first
    std::vector<std::u16string> brutUserAnswers;     // distinct guesses as typed, first typed first
    std::vector<std::int32_t> indexAnswersFound;     // 0..6, in the order found
    std::vector<char16_t> jokerLetters;              // normal forms, in the order revealed

    // One compact JSON object, members in the order above; joker letters as their code units so
    // that any code unit reads back unchanged.
    std::string ToJson() const;
    // ProgressionRecordError for malformed JSON, a member of the wrong type, a state that is not a
    // level type, a found index outside 0..6, a script entry outside -1..6 or a letter that is not
    // one code unit. Missing members keep their defaults.
    static LevelProgressionRecord FromJson(std::string_view text);

    bool operator==(const LevelProgressionRecord&) const = default;
};

}  // namespace Vantle::Models

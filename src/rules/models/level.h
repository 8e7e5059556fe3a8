// One playable level: its theme, its seven ranked answers (display and normal forms) or, for a
// learning level, seven empty slots and the script that fills them from the player's guesses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/models/answer_alternatives.h"
#include "rules/models/level_response.h"
#include "platform/base/text.h"

namespace Vantle::Models {

class Level {
public:
    enum class Type : std::int32_t { None = 0, Normal = 1, Learning = 2, Predictive = 3 };

    static constexpr std::size_t AnswerCount = 7;
    // Stands for each hidden letter of an answer.
    static constexpr char16_t _hiddenSymbol = u'\u2022';
    // Never hidden, never letters, never revealed by a joker.
    static constexpr std::array<char16_t, 2> _nonHiddenCharacters{u'-', u' '};

    // A level of no type, without answers, to be filled through the setters.
    Level() = default;
    // Decrypts the content (and the alternatives, when the record has them) with the content key
    // and builds the level; answers and alternatives are normalised with the game culture, or with
    // the culture given. Throws LevelError for an unknown mode, content that is not seven
    // non-empty answers (normal, predictive) or a script of integers from -1 to 6 (learning),
    // alternatives that are not seven lists of texts with letters, or alternatives on a learning
    // level, or a pre-revealed index outside 0..6; ArgumentError for empty content;
    // Platform::Crypto::CryptoError for content that does not decrypt.
    explicit Level(const LevelResponse& response);
    Level(const LevelResponse& response, const Platform::Text::Culture& culture);

    // Letters over all answers, hyphens and spaces not counted; 0 for a learning level.
    std::int32_t CountLettersInAnswers() const;

    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    Type State() const { return state_; }
    void SetState(Type state) { state_ = state; }
    // The level's language code.
    const std::string& Locale() const { return locale_; }
    void SetLocale(std::string locale) { locale_ = std::move(locale); }
    const std::u16string& Theme() const { return theme_; }
    void SetTheme(std::u16string theme) { theme_ = std::move(theme); }
    bool SendAnalytics() const { return sendAnalytics_; }
    void SetSendAnalytics(bool send) { sendAnalytics_ = send; }

    // Display texts in rank order; an empty entry is an unfilled learning slot.
    const std::vector<std::u16string>& Answers() const { return answers_; }
    // Also rebuilds PreprocessAnswers (game culture, or the culture given).
    void SetAnswers(std::vector<std::u16string> answers);
    void SetAnswers(std::vector<std::u16string> answers, const Platform::Text::Culture& culture);
    // Fills one display slot and leaves PreprocessAnswers alone (learning levels write accepted
    // guesses here). std::out_of_range for an index beyond the answers.
    void SetAnswer(std::size_t index, std::u16string answer);
    // The normal forms of Answers as last set with SetAnswers, same indices.
    const std::vector<std::u16string>& PreprocessAnswers() const { return preprocessAnswers_; }

    // Other words that name each answer: one list per answer, or no lists when the level has none.
    const AlternativeLists& Alternatives() const { return alternatives_; }
    // Also rebuilds PreprocessAlternatives (game culture, or the culture given).
    void SetAlternatives(AlternativeLists alternatives);
    void SetAlternatives(AlternativeLists alternatives, const Platform::Text::Culture& culture);
    // The normal forms of Alternatives, flattened for judging.
    const AlternativeForms& PreprocessAlternatives() const { return preprocessAlternatives_; }

    // The learning script: entry k is the slot (0..6) of the k-th distinct guess, or -1 (refused).
    const std::optional<std::vector<std::int32_t>>& IndexAnswers() const { return indexAnswers_; }
    // std::invalid_argument for an entry outside -1..6.
    void SetIndexAnswers(std::optional<std::vector<std::int32_t>> script);
    // Answers revealed from the start; always empty for a learning level.
    const std::vector<std::int32_t>& PreAnswers() const { return preAnswers_; }
    // std::invalid_argument for an index outside 0..6.
    void SetPreAnswers(std::vector<std::int32_t> indices);
    // Free letter jokers at a fresh start.
    std::int32_t PreJoker() const { return preJoker_; }
    void SetPreJoker(std::int32_t count) { preJoker_ = count; }
    std::int32_t IndexBackground() const { return indexBackground_; }
    void SetIndexBackground(std::int32_t index) { indexBackground_ = index; }

private:
    void ReadContent(const LevelResponse& response, const Platform::Text::Culture& culture);
    void ReadAlternatives(const LevelResponse& response, const Platform::Text::Culture& culture);

    std::string id_;
    Type state_ = Type::None;
    std::string locale_;
    std::u16string theme_;
    bool sendAnalytics_ = false;
    std::vector<std::u16string> answers_;
    std::vector<std::u16string> preprocessAnswers_;
    AlternativeLists alternatives_;
    AlternativeForms preprocessAlternatives_;
    std::optional<std::vector<std::int32_t>> indexAnswers_;
    std::vector<std::int32_t> preAnswers_;
    std::int32_t preJoker_ = 0;
    std::int32_t indexBackground_ = 0;
};

}  // namespace Vantle::Models

// Per-language plural and singular rules: the last chance of a normalised guess that matched no
// answer exactly and was not forgiven as a typo. Every operation takes normalised texts (lower
// case, no accents, no white space) and answers the index of the first answer equal to the
// rewritten guess, or -1.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rules/models/locale.h"

namespace Vantle::Controllers {

class PluralValidator {
public:
    using Answers = std::span<const std::u16string>;

    // Plural and singular rules leave shorter guesses alone; custom rules have no minimum.
    static constexpr std::size_t ANSWER_MINIMAL_LENGTH = 4;

    // Plurals, then singulars, then custom rules; the first that finds an answer wins.
    static std::int32_t ValidateAnswer(std::u16string_view candidate, Answers availableAnswers,
                                       const Models::Locale& locale);
    // The plural rule of the locale's language (a plural guess finds a singular answer).
    static std::int32_t ValidatePlurals(std::u16string_view candidate, Answers availableAnswers,
                                        const Models::Locale& locale);
    // French and English only: a singular guess finds a plural answer.
    static std::int32_t ValidateSingulars(std::u16string_view candidate, Answers availableAnswers,
                                          const Models::Locale& locale);
    // Turkish dotted and dotless i, German ß and ss.
    static std::int32_t ValidateCustomRules(std::u16string_view candidate, Answers availableAnswers,
                                            const Models::Locale& locale);

    static std::int32_t ValidatePlurals_Default(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidatePlurals_LatinAmericanSpanish(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidatePlurals_Italian(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidatePlurals_Turkish(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidatePlurals_Russian(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidatePlurals_German(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidatePlurals_Portuguese(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidatePlurals_Dutch(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidateSingulars_Default(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidateCustomRules_Turkish(std::u16string_view candidate, Answers availableAnswers);
    static std::int32_t ValidateCustomRules_German(std::u16string_view candidate, Answers availableAnswers);

    static constexpr std::array<char16_t, 4> _russianPluralEndings{u'и', u'ы', u'а', u'я'};
    static constexpr std::array<char16_t, 11> _russianVowelsAndSoftSign{
        u'а', u'о', u'э', u'ч', u'ы', u'я', u'ё', u'е', u'ю', u'и', u'ь'};
};

}  // namespace Vantle::Controllers

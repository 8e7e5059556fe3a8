// How one guess is judged against the answers of a normal or predictive level: exact match, one
// typo for long guesses, then the plural, singular and custom rules of the game language; only
// when all of them find nothing, the answers' alternatives, exactly and then by the same language
// rules. Answers already found take part like the others: telling a new answer from a repeated
// one is the caller's business, and so are learning levels, which follow their script instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rules/models/answer_alternatives.h"
#include "rules/models/locale.h"

namespace Vantle::Controllers {

// The rule that matched, in the order the rules are tried.
enum class AnswerRule : std::int32_t { None, Exact, Typo, Plural, Singular, Custom, Alternative };

// "none", "exact", "typo", "plural", "singular", "custom" or "alternative".
std::string_view AnswerRuleName(AnswerRule rule);

struct AnswerMatch {
    std::int32_t index = -1;  // 0-based answer index (rank - 1), or -1
    AnswerRule rule = AnswerRule::None;

    bool Found() const { return index >= 0; }
    bool operator==(const AnswerMatch&) const = default;
};

// A typo is forgiven only in guesses at least this long.
inline constexpr std::size_t TypoMinimumLength = 8;

// Judges a normalised guess against normalised answers (Level::PreprocessAnswers) and their
// alternatives (Level::PreprocessAlternatives) under the game locale. The first answer wins within
// a rule; a typo (distance 1, same length) is forgiven only when exactly one answer has the guess's
// length. A guess found through an alternative gives the index of that alternative's answer. An
// empty guess matches nothing.
AnswerMatch JudgeAnswer(std::u16string_view guess, std::span<const std::u16string> answers,
                        const Models::Locale& locale, const Models::AlternativeForms& alternatives = {});

}  // namespace Vantle::Controllers

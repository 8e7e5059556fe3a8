#include "rules/answer_judge.h"

#include <algorithm>
#include <array>

#include "rules/plural_validator.h"
#include "rules/toolkit.h"

namespace Vantle::Controllers {
namespace {

using Answers = std::span<const std::u16string>;

std::int32_t ExactIndex(std::u16string_view guess, Answers answers) {
    const auto found = std::find(answers.begin(), answers.end(), guess);
    return found == answers.end() ? -1 : static_cast<std::int32_t>(found - answers.begin());
}

// Only an answer that is alone with the guess's length can be the one meant, so two answers of
// that length forgive nothing even when only one of them is close.
std::int32_t TypoIndex(std::u16string_view guess, Answers answers) {
    if (guess.size() < TypoMinimumLength) return -1;
    std::int32_t candidate = -1;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].size() != guess.size()) continue;
        if (candidate >= 0) return -1;
        candidate = static_cast<std::int32_t>(i);
    }
    if (candidate < 0) return -1;
    const auto& answer = answers[static_cast<std::size_t>(candidate)];
    return Appendix::Toolkit::DamerauLevenshteinDistance(answer, guess) <= 1 ? candidate : -1;
}

using GrammarRule = std::int32_t (*)(std::u16string_view, Answers, const Models::Locale&);

struct GrammarStep {
    AnswerRule rule;
    GrammarRule validate;
};

constexpr std::array<GrammarStep, 3> GrammarSteps{{
    {AnswerRule::Plural, &PluralValidator::ValidatePlurals},
    {AnswerRule::Singular, &PluralValidator::ValidateSingulars},
    {AnswerRule::Custom, &PluralValidator::ValidateCustomRules},
}};

// The exact normal form first, then the language's rules, as for the answers. Typos are forgiven
// on answers only: among dozens of alternatives, one letter off would too often be another word.
std::int32_t AlternativeOwner(std::u16string_view guess, const Models::AlternativeForms& alternatives,
                              const Models::Locale& locale) {
    if (alternatives.forms.empty()) return -1;
    std::int32_t found = ExactIndex(guess, alternatives.forms);
    if (found < 0) found = PluralValidator::ValidateAnswer(guess, alternatives.forms, locale);
    return found < 0 ? -1 : alternatives.owners.at(static_cast<std::size_t>(found));
}

}  // namespace

std::string_view AnswerRuleName(AnswerRule rule) {
    switch (rule) {
        case AnswerRule::Exact: return "exact";
        case AnswerRule::Typo: return "typo";
        case AnswerRule::Plural: return "plural";
        case AnswerRule::Singular: return "singular";
        case AnswerRule::Custom: return "custom";
        case AnswerRule::Alternative: return "alternative";
        case AnswerRule::None: break;
    }
    return "none";
}

AnswerMatch JudgeAnswer(std::u16string_view guess, Answers answers, const Models::Locale& locale,
                        const Models::AlternativeForms& alternatives) {
    if (guess.empty()) return {};
    if (const std::int32_t i = ExactIndex(guess, answers); i >= 0) return {i, AnswerRule::Exact};
    if (const std::int32_t i = TypoIndex(guess, answers); i >= 0) return {i, AnswerRule::Typo};
    for (const GrammarStep& step : GrammarSteps) {
        if (const std::int32_t i = step.validate(guess, answers, locale); i >= 0) return {i, step.rule};
    }
    if (const std::int32_t i = AlternativeOwner(guess, alternatives, locale); i >= 0) return {i, AnswerRule::Alternative};
    return {};
}

}  // namespace Vantle::Controllers

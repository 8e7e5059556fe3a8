#include "rules/answer_judge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Vantle::Controllers::AnswerMatch;
using Vantle::Controllers::AnswerRule;
using Vantle::Controllers::AnswerRuleName;
using Vantle::Controllers::JudgeAnswer;
using Vantle::Models::Locale;

struct JudgeCase {
    const char* name;
    const char* language;
    std::u16string guess;
    std::vector<std::u16string> answers;
    AnswerMatch expected;
};

class Judging : public testing::TestWithParam<JudgeCase> {};

TEST_P(Judging, TriesTheRulesInOrder) {
    const JudgeCase& c = GetParam();
    EXPECT_EQ(JudgeAnswer(c.guess, c.answers, Locale(c.language, "FR")), c.expected);
}

const std::vector<std::u16string> Seven{u"croissant", u"baguette", u"fromage", u"vin", u"beret", u"chats",
                                        u"chocolatine"};

INSTANTIATE_TEST_SUITE_P(
    Rules, Judging,
    testing::Values(
        JudgeCase{"Exact", "fr", u"fromage", Seven, {2, AnswerRule::Exact}},
        JudgeCase{"ExactBeatsPlural", "fr", u"chats", Seven, {5, AnswerRule::Exact}},
        JudgeCase{"FirstOfTwoEqualAnswers", "fr", u"vin", {u"a", u"vin", u"vin"}, {1, AnswerRule::Exact}},
        // chocolatine is the only answer of 11 units.
        JudgeCase{"TypoSubstitution", "fr", u"chocolatyne", Seven, {6, AnswerRule::Typo}},
        JudgeCase{"TypoAdjacentSwap", "fr", u"chocolaitne", Seven, {6, AnswerRule::Typo}},
        JudgeCase{"MissingLetterIsNoTypo", "fr", u"chocolatne", Seven, {}},
        JudgeCase{"TwoTyposAreTooMany", "fr", u"chocolatyna", Seven, {}},
        JudgeCase{"EightUnitsAreEnough", "fr", u"baguetta", Seven, {1, AnswerRule::Typo}},
        JudgeCase{"SevenUnitsAreTooShort", "fr", u"fromagi", Seven, {}},
        JudgeCase{"TwoAnswersOfTheLengthForgiveNothing", "fr", u"croissanx", {u"croissant", u"painperdu"}, {}},
        JudgeCase{"TypoBeatsPlural", "fr", u"croissans", {u"croissan", u"croissant"}, {1, AnswerRule::Typo}},
        JudgeCase{"Plural", "fr", u"berets", Seven, {4, AnswerRule::Plural}},
        JudgeCase{"Singular", "fr", u"chat", Seven, {5, AnswerRule::Singular}},
        JudgeCase{"PluralBeatsSingular", "en", u"cats", {u"catss", u"cat"}, {1, AnswerRule::Plural}},
        JudgeCase{"Custom", "de", u"strasse", {u"haus", u"straße"}, {1, AnswerRule::Custom}},
        JudgeCase{"Wrong", "fr", u"camembert", Seven, {}},
        JudgeCase{"EmptyGuessMatchesNothing", "fr", u"", {u"", u"a"}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(AnswerRuleNames, AreLowerCaseWords) {
    const std::vector<std::pair<AnswerRule, std::string_view>> names{
        {AnswerRule::None, "none"},       {AnswerRule::Exact, "exact"},       {AnswerRule::Typo, "typo"},
        {AnswerRule::Plural, "plural"},   {AnswerRule::Singular, "singular"}, {AnswerRule::Custom, "custom"}};
    for (const auto& [rule, name] : names) EXPECT_EQ(AnswerRuleName(rule), name);
}

}  // namespace

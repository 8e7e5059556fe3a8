/*
 * Checks how a guess is matched to one of a level's answers and which rule is reported for the
 * match. Two tables drive the tests: one with answers alone, one that adds alternative words
 * pointing at answers. Both go through JudgeAnswer, which tries exact, typo, plural, singular and
 * custom matches on the answers before it turns to the alternatives. A further test runs the first
 * table again with misleading alternatives, to show that they cannot take a guess away from its
 * answer.
 */
#include "rules/answer_judge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Vantle::Controllers::AnswerMatch;
using Vantle::Controllers::AnswerRule;
using Vantle::Controllers::AnswerRuleName;
using Vantle::Controllers::JudgeAnswer;
using Vantle::Models::AlternativeForms;
using Vantle::Models::Locale;

// The expected match is the zero-based index of the answer and the rule that found it; empty
// braces stand for no match.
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
    // The country is FR for each language in this table; cases where the country matters are in
    // the table with alternatives.
    EXPECT_EQ(JudgeAnswer(c.guess, c.answers, Locale(c.language, "FR")), c.expected);
}

// Defined before JudgeCases, whose entries copy it while the program starts. Only "beret" and
// "chats" share a length, so the other answers can be singled out by length, as the typo rule
// needs.
const std::vector<std::u16string> Seven{u"croissant", u"baguette", u"fromage", u"vin", u"beret", u"chats",
                                        u"chocolatine"};

// A typo is forgiven when the guess is as long as the answer, has at least 8 units, and no other
// answer has that length; one wrong letter or one swap of neighbours is allowed. A rule is tried
// on all answers before the next rule starts: "cats" is the plural of answer 1 and the singular of
// answer 0, "catss", and the plural wins despite its later position.
const std::vector<JudgeCase> JudgeCases{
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
        JudgeCase{"EmptyGuessMatchesNothing", "fr", u"", {u"", u"a"}, {}}};

// The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, Judging, testing::ValuesIn(JudgeCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Whatever alternatives a level has, a guess that the answers' rules match keeps its answer: here
// the guess itself is made an alternative of another answer.
TEST(JudgingWithoutAlternatives, NoGuessThatTheAnswersMatchChangesItsAnswer) {
    for (const JudgeCase& c : JudgeCases) {
        // A guess without a match would now be found through the alternative, so only the matched
        // cases can be expected to stay the same.
        if (!c.expected.Found()) continue;
        // The next answer, wrapping at the end: index 6 of 7 gives 0. The lists of the matched
        // cases have at least two answers, so this is a different one.
        const std::int32_t other = (c.expected.index + 1) % static_cast<std::int32_t>(c.answers.size());
        const AlternativeForms shadow{{c.guess}, {other}};
        EXPECT_EQ(JudgeAnswer(c.guess, c.answers, Locale(c.language, "FR"), shadow), c.expected) << c.name;
    }
}

// Like JudgeCase, but with the country, since plural rules can differ between countries that share
// a language, and with the alternatives.
struct AlternativeCase {
    const char* name;
    const char* language;
    const char* country;
    std::u16string guess;
    std::vector<std::u16string> answers;
    AlternativeForms alternatives;
    AnswerMatch expected;
};

class JudgingWithAlternatives : public testing::TestWithParam<AlternativeCase> {};

// Plural, singular and spelling rules work on alternatives too, yet the match is reported as
// Alternative, with the index of the answer the word belongs to.
TEST_P(JudgingWithAlternatives, LooksThemUpOnlyWhenTheAnswersGiveNothing) {
    const AlternativeCase& c = GetParam();
    EXPECT_EQ(JudgeAnswer(c.guess, c.answers, Locale(c.language, c.country), c.alternatives), c.expected);
}

const std::vector<std::u16string> Pets{u"dog", u"cat", u"fish", u"hamster", u"rabbit", u"bird", u"guineapig"};
// Two parallel lists: the word at a position belongs to the answer whose index stands at the same
// position, so "budgie" leads to 5, "bird". These indices start at 0, while the remark about
// "cats" below counts answers from 1.
const AlternativeForms PetWords{{u"puppy", u"kitten", u"cats", u"goldfish", u"budgie"}, {0, 1, 0, 2, 5}};

// "goldfisj" has the 8 units a typo needs, but it is close to an alternative and not to an answer,
// so it finds nothing. "lapices" matches "lapiz" for Mexico and not for Spain with the same words,
// which shows that the country reaches the plural rules.
INSTANTIATE_TEST_SUITE_P(
    Rules, JudgingWithAlternatives,
    testing::Values(
        AlternativeCase{"ExactAlternative", "en", "US", u"kitten", Pets, PetWords, {1, AnswerRule::Alternative}},
        AlternativeCase{"PluralOfAnAlternative", "en", "US", u"kittens", Pets, PetWords, {1, AnswerRule::Alternative}},
        AlternativeCase{"SingularOfAnAlternative", "en", "US", u"budgies", Pets, PetWords, {5, AnswerRule::Alternative}},
        // cats is the plural of answer 2 and, by mistake, an alternative of answer 1: the answer's rule comes first.
        AlternativeCase{"AnAnswersPluralBeatsAnotherAnswersAlternative", "en", "US", u"cats", Pets, PetWords,
                        {1, AnswerRule::Plural}},
        AlternativeCase{"AnAnswerBeatsAnotherAnswersAlternative", "en", "US", u"cat", Pets,
                        AlternativeForms{{u"cat"}, {0}}, {1, AnswerRule::Exact}},
        AlternativeCase{"NoTypoOnAlternatives", "en", "US", u"goldfisj", Pets, PetWords, {}},
        AlternativeCase{"UnknownWord", "en", "US", u"horse", Pets, PetWords, {}},
        AlternativeCase{"FrenchIrregularPlural", "fr", "FR", u"chevaux",
                        {u"vache", u"cochon", u"poule", u"cheval", u"mouton", u"chevre", u"canard"},
                        AlternativeForms{{u"lavache", u"chevaux"}, {0, 3}}, {3, AnswerRule::Alternative}},
        // A Turkish player may type the dotted i where the alternative has the dotless ı.
        AlternativeCase{"TurkishDotlessI", "tr", "TR", u"sicakcikolata",
                        {u"cay", u"kahve", u"su", u"ayran", u"meyvesuyu", u"salep", u"boza"},
                        AlternativeForms{{u"turkkahvesi", u"sıcakcikolata"}, {1, 6}}, {6, AnswerRule::Alternative}},
        AlternativeCase{"GermanSharpS", "de", "DE", u"fussball",
                        {u"tennis", u"handball", u"golf", u"ski", u"boxen", u"rudern", u"reiten"},
                        AlternativeForms{{u"fußball"}, {1}}, {1, AnswerRule::Alternative}},
        AlternativeCase{"ItalianPlural", "it", "IT", u"cagnolini",
                        {u"cane", u"gatto", u"pesce", u"coniglio", u"criceto", u"canarino", u"tartaruga"},
                        AlternativeForms{{u"cagnolino"}, {0}}, {0, AnswerRule::Alternative}},
        AlternativeCase{"LatinAmericanPlural", "es", "MX", u"lapices",
                        {u"goma", u"regla", u"pluma", u"cuaderno", u"libro", u"tijeras", u"mochila"},
                        AlternativeForms{{u"lapiz"}, {2}}, {2, AnswerRule::Alternative}},
        AlternativeCase{"SpainHasNoSuchPlural", "es", "ES", u"lapices",
                        {u"goma", u"regla", u"pluma", u"cuaderno", u"libro", u"tijeras", u"mochila"},
                        AlternativeForms{{u"lapiz"}, {2}}, {}},
        AlternativeCase{"RussianIrregularPlural", "ru", "RU", u"котята",
                        {u"кошка", u"собака", u"попугай", u"хомяк", u"рыбка", u"черепаха", u"кролик"},
                        AlternativeForms{{u"котята", u"кошечка", u"щенок"}, {0, 0, 1}}, {0, AnswerRule::Alternative}},
        AlternativeCase{"RussianPluralOfAnAlternative", "ru", "RU", u"кошечки",
                        {u"кошка", u"собака", u"попугай", u"хомяк", u"рыбка", u"черепаха", u"кролик"},
                        AlternativeForms{{u"котята", u"кошечка", u"щенок"}, {0, 0, 1}}, {0, AnswerRule::Alternative}},
        AlternativeCase{"EmptyGuess", "en", "US", u"", Pets, AlternativeForms{{u""}, {0}}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(AnswerRuleNames, AreLowerCaseWords) {
    const std::vector<std::pair<AnswerRule, std::string_view>> names{
        {AnswerRule::None, "none"},         {AnswerRule::Exact, "exact"},       {AnswerRule::Typo, "typo"},
        {AnswerRule::Plural, "plural"},     {AnswerRule::Singular, "singular"}, {AnswerRule::Custom, "custom"},
        {AnswerRule::Alternative, "alternative"}};
    // The comparison is case sensitive, so a capital letter in a name would fail.
    for (const auto& [rule, name] : names) EXPECT_EQ(AnswerRuleName(rule), name);
}

}  // namespace

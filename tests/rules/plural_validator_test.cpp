/*
 * Checks the search for an answer that differs from the guess only in grammatical number or in an
 * interchangeable spelling. The validator rewrites the guess by the rules of the locale's language
 * and looks each rewriting up in the answers, returning an index or -1. ValidateAnswer combines
 * three steps, for plurals, singulars and custom spellings, which the later tests also call one by
 * one. Below them sit the per-language plural rules, which are called directly with very short
 * texts.
 */
#include "rules/plural_validator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Vantle::Controllers::PluralValidator;
using Vantle::Models::Locale;

// One lookup: language and country choose the rules, and the name becomes part of the test's name.
struct PluralCase {
    const char* name;
    const char* language;
    // The country matters for Spanish: with MX, "luces" becomes "luz", while with ES only the
    // final s goes and "luce" is looked up. Lower case is accepted, as "ar" shows.
    const char* country;
    // Given in normal form, lower case and without accents, because the validator compares texts
    // as they stand: "leoes" has to find "leao".
    std::u16string guess;
    std::vector<std::u16string> answers;
    // An index into the answers, or -1 when no rewriting is found. An answer equal to the guess is
    // no match in itself: "ev" does not find "ev".
    std::int32_t expected;
};

class PluralRules : public testing::TestWithParam<PluralCase> {};

// Rewritings are tried in order, each against the whole list, so an earlier rewriting beats an
// earlier answer. For "fiori" with the answers "fiore" and "fioro", the ending o is tried before
// e, and the result is 1 although "fiore" comes first. Within one rewriting the lowest index wins,
// as with the repeated "cat". Longer endings go before shorter ones: Dutch "kinderen" finds "kind"
// before "kinder". A less specific rule can still apply when the first finds nothing, as when
// Portuguese "bens" finds "ben" in the absence of "bem".
TEST_P(PluralRules, FindTheAnswerOfTheOtherNumber) {
    const PluralCase& c = GetParam();
    const Locale locale(c.language, c.country);
    EXPECT_EQ(PluralValidator::ValidateAnswer(c.guess, c.answers, locale), c.expected);
}

// The answers hold decoys first, so that an index tells which rewriting was looked up.
INSTANTIATE_TEST_SUITE_P(
    ByLanguage, PluralRules,
    testing::Values(
        PluralCase{"EnglishPluralGuess", "en", "US", u"cats", {u"dog", u"cat"}, 1},
        PluralCase{"EnglishSingularGuess", "en", "US", u"bird", {u"dog", u"birds"}, 1},
        PluralCase{"EnglishShortGuessGetsNoRule", "en", "US", u"bus", {u"bu", u"buss"}, -1},
        PluralCase{"EnglishThreeUnitSingularGetsNoRule", "en", "US", u"cat", {u"cats"}, -1},
        PluralCase{"FrenchOnlyFinalS", "fr", "FR", u"chevaux", {u"cheval"}, -1},
        PluralCase{"FrenchFinalS", "fr", "FR", u"pommes", {u"pomme"}, 0},
        PluralCase{"FrenchSingularGuess", "fr", "FR", u"pomme", {u"pommes"}, 0},
        PluralCase{"SpainUsesTheDefaultRule", "es", "ES", u"luces", {u"luz", u"luce"}, 1},
        PluralCase{"SpainDefaultRuleMisses", "es", "ES", u"luces", {u"luz"}, -1},
        PluralCase{"MexicoCesToZ", "es", "MX", u"luces", {u"luce", u"luz"}, 1},
        PluralCase{"ArgentinaEs", "es", "ar", u"flores", {u"flore", u"flor"}, 1},
        PluralCase{"MexicoFinalS", "es", "MX", u"casas", {u"casa"}, 0},
        PluralCase{"SpanishHasNoSingularRule", "es", "MX", u"casa", {u"casas"}, -1},
        PluralCase{"ItalianIToO", "it", "IT", u"libri", {u"libre", u"libro"}, 1},
        PluralCase{"ItalianIToE", "it", "IT", u"fiori", {u"fiore"}, 0},
        PluralCase{"ItalianOBeforeE", "it", "IT", u"fiori", {u"fiore", u"fioro"}, 1},
        PluralCase{"ItalianEToA", "it", "IT", u"case", {u"cas", u"casa"}, 1},
        PluralCase{"PortugueseNoPlainS", "pt", "BR", u"casas", {u"casa"}, -1},
        PluralCase{"PortugueseIsToL", "pt", "BR", u"animais", {u"animai", u"animal"}, 1},
        PluralCase{"PortugueseNsToM", "pt", "BR", u"homens", {u"homen", u"homem"}, 1},
        PluralCase{"PortugueseNsToMShort", "pt", "BR", u"bens", {u"ben", u"bem"}, 1},
        PluralCase{"PortugueseNsFallsBackToStrip1", "pt", "BR", u"bens", {u"ben"}, 0},
        PluralCase{"PortugueseOesToAo", "pt", "BR", u"leoes", {u"leo", u"leao"}, 1},
        PluralCase{"PortugueseRes", "pt", "PT", u"flores", {u"flore", u"flor"}, 1},
        PluralCase{"PortugueseNes", "pt", "PT", u"limones", {u"limone", u"limon"}, 1},
        PluralCase{"GermanEr", "de", "DE", u"kinder", {u"kinde", u"kind"}, 1},
        PluralCase{"GermanNen", "de", "DE", u"lehrerinnen", {u"lehrerinne", u"lehrerin"}, 1},
        PluralCase{"GermanMen", "de", "DE", u"namen", {u"name", u"na"}, 1},
        PluralCase{"GermanE", "de", "DE", u"hunde", {u"hund"}, 0},
        PluralCase{"GermanSsFindsSharpS", "de", "DE", u"strasse", {u"haus", u"straße"}, 1},
        PluralCase{"GermanSharpSFindsSs", "de", "DE", u"straße", {u"haus", u"strasse"}, 1},
        PluralCase{"DutchEren", "nl", "NL", u"kinderen", {u"kinder", u"kind"}, 1},
        PluralCase{"DutchEaus", "nl", "NL", u"cadeaus", {u"cadea", u"cadeau"}, 1},
        PluralCase{"DutchEns", "nl", "NL", u"jongens", {u"jong", u"jongen"}, 1},
        PluralCase{"DutchEn", "nl", "NL", u"boeken", {u"boeke", u"boek"}, 1},
        PluralCase{"DutchEs", "nl", "NL", u"neefjes", {u"neefj", u"neefje"}, 1},
        PluralCase{"RussianStrip", "ru", "RU", u"книги", {u"книга", u"книг"}, 1},
        PluralCase{"RussianVowel", "ru", "RU", u"книги", {u"книго", u"книга"}, 1},
        PluralCase{"RussianVowelOrder", "ru", "RU", u"книги", {u"книгь", u"книга"}, 1},
        PluralCase{"RussianNoPluralEnding", "ru", "RU", u"книгу", {u"книг"}, -1},
        PluralCase{"TurkishLar", "tr", "TR", u"kitaplar", {u"kitapla", u"kitap"}, 1},
        PluralCase{"TurkishLer", "tr", "TR", u"evler", {u"ev"}, 0},
        PluralCase{"TurkishDottedFindsDotless", "tr", "TR", u"kisa", {u"uzun", u"k\u0131sa"}, 1},
        PluralCase{"TurkishDotlessFindsDotted", "tr", "TR", u"k\u0131s", {u"kis"}, 0},
        PluralCase{"TurkishNoIGetsNoCustomRule", "tr", "TR", u"ev", {u"ev"}, -1},
        PluralCase{"FrenchIgnoresTurkishRules", "fr", "FR", u"kitaplar", {u"kitap"}, -1},
        PluralCase{"EnglishIgnoresGermanRules", "en", "GB", u"strasse", {u"straße"}, -1},
        PluralCase{"FirstAnswerWins", "en", "US", u"cats", {u"dog", u"cat", u"cat"}, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PluralValidatorSteps, EachStepAloneAndItsMinimum) {
    const Locale english("en", "US");
    const std::vector<std::u16string> answers{u"cat", u"dogs"};
    EXPECT_EQ(PluralValidator::ValidatePlurals(u"cats", answers, english), 0);
    // "cats" itself is in neither list position asked for: the singular step adds an ending to the
    // guess and never removes one.
    EXPECT_EQ(PluralValidator::ValidateSingulars(u"cats", answers, english), -1);
    // "dogs" is in the list, so only the minimum length stops this match; the four units of "bird"
    // are enough in the table above.
    EXPECT_EQ(PluralValidator::ValidateSingulars(u"dog", answers, english), -1);  // 3 units
    // English has no interchangeable spellings, so this step finds nothing.
    EXPECT_EQ(PluralValidator::ValidateCustomRules(u"cats", answers, english), -1);
    const Locale german("de", "DE");
    const std::vector<std::u16string> doubleS{u"ss"};
    // Custom spellings have no such minimum: a single ß is enough to find "ss".
    EXPECT_EQ(PluralValidator::ValidateCustomRules(u"ß", doubleS, german), 0);
}

TEST(PluralValidatorSteps, ShortTextsNeverReadOutsideTheGuess) {
    // The empty text is an answer on purpose: a rule that looked up an unchanged empty guess would
    // return 0 and not -1.
    const std::vector<std::u16string> answers{u"", u"a"};
    // Calls the language rules directly, without the minimum length that the plural step applies
    // first, so each rule has to check the length itself before it reads or cuts an ending. The
    // list needs all of them to share one signature.
    for (const auto rule : {&PluralValidator::ValidatePlurals_Default, &PluralValidator::ValidatePlurals_Italian,
                            &PluralValidator::ValidatePlurals_Russian, &PluralValidator::ValidatePlurals_German,
                            &PluralValidator::ValidatePlurals_Portuguese, &PluralValidator::ValidatePlurals_Dutch,
                            &PluralValidator::ValidatePlurals_Turkish,
                            &PluralValidator::ValidatePlurals_LatinAmericanSpanish}) {
        EXPECT_EQ(rule(u"", answers), -1);
    }
    // Removing the s leaves the empty text, which is the answer at index 0.
    EXPECT_EQ(PluralValidator::ValidatePlurals_Default(u"s", answers), 0);
    // The final e is replaced by a, giving "a" at index 1.
    EXPECT_EQ(PluralValidator::ValidatePlurals_Italian(u"e", answers), 1);
}

}  // namespace

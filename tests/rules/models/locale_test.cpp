/*
 * Checks how a language and an optional country become a locale code and a culture, and which
 * codes count as Latin American Spanish. The table covers letter case, missing and unknown
 * countries, and unknown languages.
 */
#include "rules/models/locale.h"

#include <gtest/gtest.h>

#include "rules/models/latin_american_spanish.h"

namespace {

using Vantle::Models::IsLatinAmericanSpanish;
using Vantle::Models::LatinAmericanSpanish_LocaleCodes;
using Vantle::Models::Locale;

struct LocaleCase {
    const char* language;
    // Absent and empty are different: without a country the code gets IV, as in "en_IV", while an
    // empty country is kept and gives "es_".
    std::optional<std::string_view> country;
    const char* code;
    // Falls back step by step: the pair pt and BR has its own culture, fr with the unknown ZZ gets
    // plain "fr", and an unknown language gets the culture with the empty name.
    const char* cultureName;
};

class Locales : public testing::TestWithParam<LocaleCase> {};

TEST_P(Locales, NormaliseTheirCodesAndFindTheirCulture) {
    const LocaleCase& c = GetParam();
    const Locale locale(c.language, c.country);
    EXPECT_EQ(locale.Code(), c.code);
    EXPECT_EQ(locale.Culture().Name(), c.cultureName);
}

INSTANTIATE_TEST_SUITE_P(Codes, Locales,
                         testing::Values(LocaleCase{"EN", std::nullopt, "en_IV", "en"},
                                         LocaleCase{"pt", "br", "pt_BR", "pt-BR"},
                                         LocaleCase{"tr", "TR", "tr_TR", "tr-TR"},
                                         LocaleCase{"es", "", "es_", "es"},
                                         LocaleCase{"fr", "ZZ", "fr_ZZ", "fr"},
                                         LocaleCase{"xx", "YY", "xx_YY", ""}));

TEST(Locale, EnglishInvariant) {
    const Locale& english = Locale::EnglishInvariant();
    EXPECT_EQ(english.languageCode(), "en");
    EXPECT_EQ(english.countryCode(), "IV");
    EXPECT_EQ(english.Code(), "en_IV");
    EXPECT_EQ(english, Locale("en"));
    EXPECT_NE(english, Locale("en", "US"));
}

TEST(LatinAmericanSpanish, ListsTheSeventeenCodesInOrder) {
    EXPECT_EQ(LatinAmericanSpanish_LocaleCodes.front(), "es_MX");
    // Pinning a middle entry as well as both ends reveals a reordering or an insertion in the
    // first half.
    EXPECT_EQ(LatinAmericanSpanish_LocaleCodes[8], "es_EC");
    EXPECT_EQ(LatinAmericanSpanish_LocaleCodes.back(), "es_VE");
}

TEST(LatinAmericanSpanish, IgnoresLetterCase) {
    for (const char* code : {"es_MX", "ES_mx", "es_ar", "Es_Ve", "es_US"}) EXPECT_TRUE(IsLatinAmericanSpanish(code)) << code;
    // Apart from letter case the match is exact: a hyphen in place of the underscore, a trailing
    // space or a bare language is refused.
    for (const char* code : {"es_ES", "es", "pt_BR", "es-MX", "es_MX ", ""}) EXPECT_FALSE(IsLatinAmericanSpanish(code)) << code;
}

}  // namespace

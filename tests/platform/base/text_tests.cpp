/*
 * Checks the text helpers on UTF-16 code units and strings: case mapping by culture, culture
 * names, normalisation, character categories, white space and conversion to and from UTF-8. Case
 * mapping and culture names run from tables of rows, the rest from direct comparisons. Odd input
 * such as lone surrogates, unknown cultures or broken bytes must give a defined result rather than
 * an error.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace {

using Platform::Text::Culture;
using Platform::Text::GeneralCategory;

// One unit with its expected result in both directions; a unit already in the wanted case must map
// to itself.
struct CaseRow {
    const char* culture;
    char16_t unit;
    char16_t lower;
    char16_t upper;
};

class CaseMapping : public testing::TestWithParam<CaseRow> {};

TEST_P(CaseMapping, MapsTheDottedAndDotlessIByCulture) {
    const CaseRow& row = GetParam();
    const Culture culture = Culture::FromName(row.culture);
    EXPECT_EQ(culture.ToLower(row.unit), row.lower);
    EXPECT_EQ(culture.ToUpper(row.unit), row.upper);
}

INSTANTIATE_TEST_SUITE_P(Text, CaseMapping, testing::Values(
    CaseRow{"tr-TR", u'I', u'ı', u'I'},
    CaseRow{"tr-TR", u'İ', u'i', u'İ'},
    CaseRow{"tr-TR", u'i', u'i', u'İ'},
    CaseRow{"tr-TR", u'ı', u'ı', u'I'},
    CaseRow{"az", u'I', u'ı', u'I'},
    CaseRow{"az", u'i', u'i', u'İ'},
    CaseRow{"en-US", u'I', u'i', u'I'},
    CaseRow{"en-US", u'İ', u'i', u'İ'},
    CaseRow{"en-US", u'i', u'i', u'I'},
    CaseRow{"en-US", u'ı', u'ı', u'I'},
    CaseRow{"", u'I', u'i', u'I'},
    CaseRow{"fr", u'É', u'é', u'É'},
    CaseRow{"ru", u'Ё', u'ё', u'Ё'},
    // Mappings that would need more than one code unit leave the unit alone.
    CaseRow{"de", u'ß', u'ß', u'ß'},
    CaseRow{"tr", u'ß', u'ß', u'ß'},
    CaseRow{"en", u'\xD83D', u'\xD83D', u'\xD83D'}));

TEST(Text, CaseMappingOfATextKeepsItsLength) {
    const Culture turkish = Culture::FromName("tr");
    EXPECT_EQ(turkish.ToLower(u"ISTANBUL"), u"ıstanbul");
    EXPECT_EQ(Culture::FromName("en").ToLower(u"ISTANBUL"), u"istanbul");
    // Both rules in one text: i becomes the dotted İ, and ß stays, so the length does not change.
    EXPECT_EQ(turkish.ToUpper(u"iğne straße"), u"İĞNE STRAßE");
}

struct CultureRow {
    const char* input;
    const char* name;
    const char* language;
    const char* country;
};

class CultureNames : public testing::TestWithParam<CultureRow> {};

TEST_P(CultureNames, ParseWithFallbacks) {
    const CultureRow& row = GetParam();
    const Culture culture = Culture::FromName(row.input);
    EXPECT_EQ(culture.Name(), row.name);
    EXPECT_EQ(culture.Language(), row.language);
    EXPECT_EQ(culture.Country(), row.country);
}

// Either separator and any letter case lead to the same name, so "TR_tr" becomes "tr-TR". An
// unknown country is dropped and the language kept; without a known language nothing is kept, not
// even the country.
INSTANTIATE_TEST_SUITE_P(Text, CultureNames, testing::Values(
    CultureRow{"tr-TR", "tr-TR", "tr", "TR"},
    CultureRow{"tr_TR", "tr-TR", "tr", "TR"},
    CultureRow{"TR_tr", "tr-TR", "tr", "TR"},
    CultureRow{"tr", "tr", "tr", ""},
    CultureRow{"fr-ZZ", "fr", "fr", ""},     // known language, unknown country
    CultureRow{"fr-", "fr", "fr", ""},
    CultureRow{"xq-XQ", "", "", ""},          // unknown language
    CultureRow{"", "", "", ""},
    CultureRow{"-", "", "", ""},
    CultureRow{"english", "", "", ""}));

TEST(Text, InvariantCultureIsEmpty) {
    EXPECT_TRUE(Culture::Invariant().IsInvariant());
    // An unknown language gives a culture equal to the invariant one.
    EXPECT_EQ(Culture::Invariant(), Culture::FromName("zz"));
    EXPECT_FALSE(Culture::FromName("de").IsInvariant());
}

TEST(Text, NormalisationFormsDecomposeAndCompose) {
    EXPECT_EQ(Platform::Text::ToNfd(u"é"), u"e\u0301");
    EXPECT_EQ(Platform::Text::ToNfd(u"й"), u"и\u0306");
    EXPECT_EQ(Platform::Text::ToNfc(u"e\u0301"), u"é");
    // These letters have no canonical decomposition: the stroke in ø, ł or đ is part of the
    // letter, not a combining mark.
    EXPECT_EQ(Platform::Text::ToNfd(u"ßæœøłđı"), u"ßæœøłđı");
    EXPECT_EQ(Platform::Text::ToNfc(u""), u"");
    // A lone surrogate passes through untouched rather than failing.
    EXPECT_EQ(Platform::Text::ToNfd(u"a\xD800"), u"a\xD800");
}

TEST(Text, GeneralCategories) {
    const std::pair<char16_t, GeneralCategory> rows[] = {
        {u'A', GeneralCategory::Lu},
        {u'ı', GeneralCategory::Ll},
        {u'\u0301', GeneralCategory::Mn},
        {u'\u0903', GeneralCategory::Mc},
        {u'7', GeneralCategory::Nd},
        {u'-', GeneralCategory::Pd},
        {u'\'', GeneralCategory::Po},
        {u'\u00A0', GeneralCategory::Zs},
        {u'\u2028', GeneralCategory::Zl},
        {u'\t', GeneralCategory::Cc},
        {u'\xDC00', GeneralCategory::Cs},
        {u'\xE000', GeneralCategory::Co},
        {u'\xFFFF', GeneralCategory::Cn}};
    for (const auto& [unit, category] : rows) {
        // C++20 has no stream output for char16_t, so the unit is shown as a number.
        EXPECT_EQ(Platform::Text::CategoryOf(unit), category) << static_cast<int>(unit);
    }
}

TEST(Text, WhiteSpace) {
    for (char16_t unit : std::u16string_view(u" \t\n\v\f\r\u0085\u00A0\u2000\u200A\u202F\u205F\u3000\u2028\u2029")) {
        EXPECT_TRUE(Platform::Text::IsWhiteSpace(unit)) << static_cast<int>(unit);
    }
    // Near misses: 200B, the zero width space, follows directly on the spaces 2000 to 200A, and
    // 0008 lies just below the tab.
    for (char16_t unit : std::u16string_view(u"-'_a\u200B\u0008")) {
        EXPECT_FALSE(Platform::Text::IsWhiteSpace(unit)) << static_cast<int>(unit);
    }
}

TEST(Text, Utf8AndUtf16RoundTrip) {
    // The emoji takes four bytes in UTF-8 and a surrogate pair in UTF-16, so both conversions have
    // to handle characters beyond one unit.
    const std::string utf8 = "Crème Brûlée ıİ 😀 €";
    const std::u16string utf16 = Platform::Text::ToUtf16(utf8);
    EXPECT_EQ(utf16, u"Crème Brûlée ıİ 😀 €");
    EXPECT_EQ(Platform::Text::ToUtf8(utf16), utf8);
    EXPECT_EQ(Platform::Text::ToUtf16(""), u"");
    EXPECT_EQ(Platform::Text::ToUtf8(u""), "");
}

TEST(Text, InvalidInputBecomesReplacementCharacters) {
    // The literal is split because the hex escape would otherwise take in the b as another digit.
    EXPECT_EQ(Platform::Text::ToUtf16("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(Platform::Text::ToUtf16("\xC3"), u"\uFFFD");               // truncated sequence
    // These bytes would decode to D800. The test leaves open how many replacement characters come
    // out, as long as no surrogate does.
    EXPECT_EQ(Platform::Text::ToUtf16("\xED\xA0\x80").find(u'\xD800'), std::u16string::npos);  // encoded surrogate
    // EF BF BD is the replacement character FFFD in UTF-8.
    EXPECT_EQ(Platform::Text::ToUtf8(u"x\xD800y"), "x\xEF\xBF\xBDy");
    EXPECT_EQ(Platform::Text::ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
}

}  // namespace

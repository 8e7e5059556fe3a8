/*
 * Wraps ICU for conversion, case mapping, normalisation and classification. Culture::FromName
 * checks codes against a set of ICU's locales, built once, and settles on a language with country,
 * a bare language or the invariant culture; KnownCultures sends that same set through it. Case
 * mapping picks ICU's locale-aware string functions for Turkish and Azeri and its per-character
 * functions otherwise, and puts exactly one unit back for each. Conversion and normalisation throw
 * when ICU reports a failure or a text is too long.
 */
#include "platform/base/text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

namespace Platform::Text {
namespace {

constexpr UChar32 ReplacementCharacter = 0xFFFD;

// ICU counts in int32_t, so a size is checked before it is narrowed. The limit is 536,870,911.
// ToUtf8 also passes its buffer of three bytes per unit through here, which holds its input to
// 178,956,970 units.
int32_t IcuLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX / 4)) {
        throw std::length_error("Text is too long to convert");
    }
    return static_cast<int32_t>(size);
}

// The languages and language_COUNTRY pairs ICU has data for, e.g. "tr" and "tr_TR".
const std::set<std::string, std::less<>>& KnownLocales() {
    // Filled once, by the first caller, and read-only afterwards. The transparent comparator
    // allows lookups by string view.
    static const std::set<std::string, std::less<>> known = [] {
        std::set<std::string, std::less<>> names;
        const int32_t count = uloc_countAvailable();
        for (int32_t i = 0; i < count; ++i) {
            const std::string name = uloc_getAvailable(i);
            names.insert(name);
            // Adds the bare language too: "sr_Latn_RS" also gives "sr". A name without an
            // underscore is inserted again unchanged, which the set ignores.
            names.insert(name.substr(0, name.find('_')));
        }
        return names;
    }();
    return known;
}

bool AllLetters(std::string_view text) {
    // The cast matters: std::isalpha is undefined for a negative char, which a UTF-8 byte can be.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string Lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string Uppered(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

bool IsLanguageCode(std::string_view part) {
    return (part.size() == 2 || part.size() == 3) && AllLetters(part);
}

// Two letters as in "TR", or a three-digit region number as in "419".
bool IsCountryCode(std::string_view part) {
    return (part.size() == 2 && AllLetters(part)) || (part.size() == 3 && AllDigits(part));
}

// Full case mapping of one unit in a Turkic locale; ICU applies the dotted/dotless I rules there.
char16_t MapWithLocale(char16_t unit, const char* locale, bool upper) {
    UChar result[4];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = upper ? u_strToUpper(result, 4, &unit, 1, locale, &status)
                                 : u_strToLower(result, 4, &unit, 1, locale, &status);
    // A mapping that grows is dropped: ß has the upper case "SS", length 2, so ß itself is
    // returned.
    return (U_SUCCESS(status) && length == 1) ? result[0] : unit;
}

// A mapping above U+FFFF would need two units, so the original unit is kept.
char16_t SingleUnitOr(UChar32 mapped, char16_t unit) {
    return mapped >= 0 && mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : unit;
}

// ICU owns these shared instances, so the reference stays valid and callers must not delete it.
const icu::Normalizer2& Normalizer(bool decompose) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer =
        decompose ? icu::Normalizer2::getNFDInstance(status) : icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) {
        throw std::runtime_error(std::string("Unicode normalisation data unavailable: ") + u_errorName(status));
    }
    return *normalizer;
}

std::u16string Normalize(std::u16string_view text, bool decompose) {
    // The constructor taking false makes a read-only alias of text, with no copy and no terminator
    // expected, so source must not outlive text.
    const icu::UnicodeString source(false, text.data(), IcuLength(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString result = Normalizer(decompose).normalize(source, status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Unicode normalisation failed: ") + u_errorName(status));
    }
    // Built from an explicit length, because ICU's buffer need not be NUL-terminated.
    return std::u16string(result.getBuffer(), static_cast<std::size_t>(result.length()));
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    // A UTF-16 form never has more units than the UTF-8 form has bytes.
    std::u16string result(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), IcuLength(result.size()), &length, utf8.data(), IcuLength(utf8.size()),
                         ReplacementCharacter, nullptr, &status);
    // Malformed input does not land here, since it is substituted. Nor does a buffer filled to the
    // last unit, as with ASCII text: ICU reports the absent terminator as a warning, not a
    // failure.
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("UTF-8 conversion failed: ") + u_errorName(status));
    }
    // Trims the spare room: "é" is two bytes but one unit, so the length drops from 2 to 1.
    result.resize(static_cast<std::size_t>(length));
    return result;
}

std::string ToUtf8(std::u16string_view utf16) {
    if (utf16.empty()) {
        return {};
    }
    // One unit needs at most three bytes. A surrogate pair takes four bytes for its two units,
    // well within the six reserved.
    std::string result(utf16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), IcuLength(result.size()), &length, utf16.data(), IcuLength(utf16.size()),
                       ReplacementCharacter, nullptr, &status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("UTF-16 conversion failed: ") + u_errorName(status));
    }
    result.resize(static_cast<std::size_t>(length));
    return result;
}

// name_ is built from the members, not from the moved-from parameters, so it must stay declared
// after language_ and country_.
Culture::Culture(std::string language, std::string country)
    : language_(std::move(language)), country_(std::move(country)),
      name_(country_.empty() ? language_ : language_ + "-" + country_) {}

Culture Culture::Invariant() { return Culture({}, {}); }

// "TR-tr" splits into "tr" and "TR" and is looked up as "tr_TR", ICU's spelling. An unknown
// language gives the invariant culture whatever country follows.
Culture Culture::FromName(std::string_view name) {
    const std::size_t separator = name.find_first_of("-_");
    const std::string language = Lowered(name.substr(0, separator));
    if (!IsLanguageCode(language) || !KnownLocales().contains(language)) {
        return Invariant();
    }
    if (separator == std::string_view::npos) {
        return Culture(language, {});
    }
    const std::string_view rest = name.substr(separator + 1);
    // Only the segment right after the language is considered. For "sr_Latn_RS" that is "LATN",
    // which is no country code, so the result is plain "sr".
    const std::string country = Uppered(rest.substr(0, rest.find_first_of("-_")));
    if (IsCountryCode(country) && KnownLocales().contains(language + "_" + country)) {
        return Culture(language, country);
    }
    return Culture(language, {});
}

// The names come from a sorted set, so a language precedes its own country pairs, "fr" before
// "fr-FR".
std::vector<Culture> Culture::KnownCultures() {
    std::vector<Culture> cultures;
    std::set<std::string> seen;
    for (const std::string& name : KnownLocales()) {
        Culture culture = FromName(name);
        // Script and variant forms ("sr_Latn_RS") fold into a culture already listed.
        if (!culture.IsInvariant() && seen.insert(culture.Name()).second) cultures.push_back(std::move(culture));
    }
    return cultures;
}

std::string Culture::EnglishName() const {
    if (IsInvariant()) return {};
    const std::string locale = country_.empty() ? language_ : language_ + "_" + country_;
    std::u16string name(64, u'\0');
    // Two attempts are enough: on overflow ICU reports the length it needs, and the second call
    // gets a buffer of that size plus one for the terminator.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = uloc_getDisplayName(locale.c_str(), "en", name.data(), IcuLength(name.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            name.assign(static_cast<std::size_t>(length) + 1, u'\0');
            continue;
        }
        if (U_FAILURE(status)) return {};
        name.resize(static_cast<std::size_t>(length));
        return ToUtf8(name);
    }
    return {};
}

// Only the language decides, so "tr" and "tr-TR" map case alike.
bool Culture::TurkicCaseRules() const { return language_ == "tr" || language_ == "az"; }

char16_t Culture::ToLower(char16_t unit) const {
    if (TurkicCaseRules()) {
        return MapWithLocale(unit, language_.c_str(), false);
    }
    // This ICU function knows no locale and maps one character to one character.
    return SingleUnitOr(u_tolower(unit), unit);
}

char16_t Culture::ToUpper(char16_t unit) const {
    if (TurkicCaseRules()) {
        return MapWithLocale(unit, language_.c_str(), true);
    }
    return SingleUnitOr(u_toupper(unit), unit);
}

// Units are mapped without their neighbours. A surrogate half maps to itself, so letters beyond
// U+FFFF keep their case, and Σ becomes σ even at the end of a word.
std::u16string Culture::ToLower(std::u16string_view text) const {
    std::u16string result(text);
    for (char16_t& unit : result) {
        unit = ToLower(unit);
    }
    return result;
}

std::u16string Culture::ToUpper(std::u16string_view text) const {
    std::u16string result(text);
    for (char16_t& unit : result) {
        unit = ToUpper(unit);
    }
    return result;
}

// Decomposition can lengthen a text: "é" becomes "e" plus U+0301, two units. ToNfc joins them
// again.
std::u16string ToNfd(std::u16string_view text) { return Normalize(text, true); }
std::u16string ToNfc(std::u16string_view text) { return Normalize(text, false); }

GeneralCategory CategoryOf(char16_t unit) {
    switch (u_charType(unit)) {
    case U_UPPERCASE_LETTER: return GeneralCategory::Lu;
    case U_LOWERCASE_LETTER: return GeneralCategory::Ll;
    case U_TITLECASE_LETTER: return GeneralCategory::Lt;
    case U_MODIFIER_LETTER: return GeneralCategory::Lm;
    case U_OTHER_LETTER: return GeneralCategory::Lo;
    case U_NON_SPACING_MARK: return GeneralCategory::Mn;
    case U_COMBINING_SPACING_MARK: return GeneralCategory::Mc;
    case U_ENCLOSING_MARK: return GeneralCategory::Me;
    case U_DECIMAL_DIGIT_NUMBER: return GeneralCategory::Nd;
    case U_LETTER_NUMBER: return GeneralCategory::Nl;
    case U_OTHER_NUMBER: return GeneralCategory::No;
    case U_CONNECTOR_PUNCTUATION: return GeneralCategory::Pc;
    case U_DASH_PUNCTUATION: return GeneralCategory::Pd;
    case U_START_PUNCTUATION: return GeneralCategory::Ps;
    case U_END_PUNCTUATION: return GeneralCategory::Pe;
    case U_INITIAL_PUNCTUATION: return GeneralCategory::Pi;
    case U_FINAL_PUNCTUATION: return GeneralCategory::Pf;
    case U_OTHER_PUNCTUATION: return GeneralCategory::Po;
    case U_MATH_SYMBOL: return GeneralCategory::Sm;
    case U_CURRENCY_SYMBOL: return GeneralCategory::Sc;
    case U_MODIFIER_SYMBOL: return GeneralCategory::Sk;
    case U_OTHER_SYMBOL: return GeneralCategory::So;
    case U_SPACE_SEPARATOR: return GeneralCategory::Zs;
    case U_LINE_SEPARATOR: return GeneralCategory::Zl;
    case U_PARAGRAPH_SEPARATOR: return GeneralCategory::Zp;
    case U_CONTROL_CHAR: return GeneralCategory::Cc;
    case U_FORMAT_CHAR: return GeneralCategory::Cf;
    case U_SURROGATE: return GeneralCategory::Cs;
    case U_PRIVATE_USE_CHAR: return GeneralCategory::Co;
    // Unassigned code points end here.
    default: return GeneralCategory::Cn;
    }
}

// The controls are tested first because their category is Cc, which the check below would not
// accept. The no-break space U+00A0 counts, being Zs; the zero-width space U+200B does not, being
// Cf.
bool IsWhiteSpace(char16_t unit) {
    if ((unit >= 0x0009 && unit <= 0x000D) || unit == 0x0085) {
        return true;
    }
    const GeneralCategory category = CategoryOf(unit);
    return category == GeneralCategory::Zs || category == GeneralCategory::Zl || category == GeneralCategory::Zp;
}

}  // namespace Platform::Text

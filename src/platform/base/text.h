// Unicode text services: UTF-8/UTF-16 conversion, culture-aware case mapping one UTF-16 code unit
// at a time, normalisation forms and general categories. Texts the player sees or the rules compare
// are UTF-16; keys, identifiers, URLs, JSON and logs are UTF-8. Conversions happen here only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Text {

// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

// A culture for case mapping: a language with an optional country. A culture the system does not
// know falls back to its language alone, then to the invariant culture.
class Culture {
public:
    // The invariant culture: language-neutral case rules, empty name.
    static Culture Invariant();
    // Accepts "tr", "tr-TR" and "tr_TR" (any letter case); "" gives the invariant culture.
    static Culture FromName(std::string_view name);

    // Every culture the system knows, by name: each language and each language-country pair.
    static std::vector<Culture> KnownCultures();
    // The culture's name in English: "French", "French (France)"; "" for the invariant culture.
    std::string EnglishName() const;

    // BCP 47 form ("tr-TR", "fr", or "" for the invariant culture).
    const std::string& Name() const { return name_; }
    const std::string& Language() const { return language_; }  // lower case, or ""
    const std::string& Country() const { return country_; }    // upper case, or ""
    bool IsInvariant() const { return language_.empty(); }

    // Case mapping of one code unit with this culture's rules (Turkish and Azeri map I to ı and
    // İ to i). A code unit whose mapping is not one code unit maps to itself.
    char16_t ToLower(char16_t unit) const;
    char16_t ToUpper(char16_t unit) const;
    // The same, applied to every code unit in turn; the length never changes.
    std::u16string ToLower(std::u16string_view text) const;
    std::u16string ToUpper(std::u16string_view text) const;

    bool operator==(const Culture& other) const { return name_ == other.name_; }

private:
    Culture(std::string language, std::string country);
    bool TurkicCaseRules() const;

    std::string language_;
    std::string country_;
    std::string name_;
};

// Canonical decomposition (NFD) and canonical composition (NFC).
std::u16string ToNfd(std::u16string_view text);
std::u16string ToNfc(std::u16string_view text);

// Unicode general categories, named as in the Unicode standard.
enum class GeneralCategory : std::uint8_t {
    Lu, Ll, Lt, Lm, Lo, Mn, Mc, Me, Nd, Nl, No, Pc, Pd, Ps, Pe, Pi, Pf, Po,
    Sm, Sc, Sk, So, Zs, Zl, Zp, Cc, Cf, Cs, Co, Cn
};
// The category of one code unit (a surrogate half is Cs).
GeneralCategory CategoryOf(char16_t unit);

// White space: the categories Zs, Zl and Zp, and the controls U+0009 to U+000D and U+0085.
bool IsWhiteSpace(char16_t unit);

}  // namespace Platform::Text

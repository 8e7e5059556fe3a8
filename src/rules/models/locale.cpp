/*
 * Normalises the two codes of a locale and derives its culture from them, so differently cased
 * spellings of one locale compare equal.
 */
#include "rules/models/locale.h"

namespace Vantle::Models {
namespace {

using Platform::Text::Culture;

std::string InvariantLower(std::string_view code) {
    return Platform::Text::ToUtf8(Culture::Invariant().ToLower(Platform::Text::ToUtf16(code)));
}

std::string InvariantUpper(std::string_view code) {
    return Platform::Text::ToUtf8(Culture::Invariant().ToUpper(Platform::Text::ToUtf16(code)));
}

// Culture::FromName already falls back from language-country to the language, then to invariant.
Culture CultureOf(const std::string& language, const std::string& country) {
    // An empty country is left out, so the name asked for is "en" and not "en-".
    return Culture::FromName(country.empty() ? language : language + "-" + country);
}

}  // namespace

// culture_ is built from the two codes, so it must stay declared after them in the class.
Locale::Locale(std::string_view language, std::optional<std::string_view> country)
    : languageCode_(InvariantLower(language)),
      countryCode_(country ? InvariantUpper(*country) : std::string("IV")),
      culture_(CultureOf(languageCode_, countryCode_)) {}

const Locale& Locale::EnglishInvariant() {
    static const Locale englishInvariant("en");
    return englishInvariant;
}

}  // namespace Vantle::Models

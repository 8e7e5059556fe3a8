// The game locale: the language in which levels are requested, answers are compared and the
// keyboard is laid out, with the country that tells regional variants apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace Vantle::Models {

class Locale {
public:
    // Codes in any letter case. Without a country the country is "IV" (invariant); a country that
    // is passed, even an empty one, is kept (upper-cased).
    explicit Locale(std::string_view language, std::optional<std::string_view> country = std::nullopt);

    // ("en", none): code en_IV, the English culture.
    static const Locale& EnglishInvariant();

    const std::string& languageCode() const { return languageCode_; }  // lower case
    const std::string& countryCode() const { return countryCode_; }    // upper case, or "IV"
    // The case-mapping culture: language-country if known, else the language, else invariant.
    const Platform::Text::Culture& Culture() const { return culture_; }
    // Language, "_" and country, for example "es_MX" or "en_IV".
    std::string Code() const { return languageCode_ + "_" + countryCode_; }

    bool operator==(const Locale& other) const {
        return languageCode_ == other.languageCode_ && countryCode_ == other.countryCode_;
    }

private:
    std::string languageCode_;
    std::string countryCode_;
    Platform::Text::Culture culture_;
};

}  // namespace Vantle::Models

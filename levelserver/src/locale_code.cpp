/*
 * Splits an author's locale code at its first separator, checks each side by length and letters
 * and builds the Locale from what passes; a helper folds country codes to upper case. Nothing here
 * keeps state.
 */
#include "locale_code.h"

#include <algorithm>
#include <cctype>

namespace LevelServer {
namespace {

// The cast to unsigned char is needed because std::isalpha is undefined for negative char values.
bool IsLetters(std::string_view text, std::size_t minimum, std::size_t maximum) {
    return text.size() >= minimum && text.size() <= maximum &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::optional<Vantle::Models::Locale> ParseLocaleCode(std::string_view code) {
    const std::size_t separator = code.find_first_of("_-");
    const std::string_view language = code.substr(0, separator);
    if (!IsLetters(language, 2, 3)) {
        return std::nullopt;
    }
    if (separator == std::string_view::npos) {
        return Vantle::Models::Locale(language);
    }
    // "en_" leaves an empty country, "es_419" digits and "en_US_x" the four characters "US_x", so
    // all three give none.
    const std::string_view country = code.substr(separator + 1);
    if (!IsLetters(country, 2, 2)) {
        return std::nullopt;
    }
    return Vantle::Models::Locale(language, country);
}

std::string UpperCaseCountry(std::string_view country) {
    std::string upper(country);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return upper;
}

}  // namespace LevelServer

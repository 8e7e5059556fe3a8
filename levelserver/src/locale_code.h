// Locale codes as authors write them: "en", "en_US" or "en-US".
#pragma once

#include "rules/models/locale.h"

#include <optional>
#include <string>
#include <string_view>

namespace LevelServer {

// None unless the language is two or three letters and the country, when given, two letters.
std::optional<Vantle::Models::Locale> ParseLocaleCode(std::string_view code);

// Country codes are compared ignoring letter case; they are kept in upper case (ASCII).
std::string UpperCaseCountry(std::string_view country);

}  // namespace LevelServer

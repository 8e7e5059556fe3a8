#include "framework/localisation/native_locale.h"

#include <algorithm>
#include <cstdlib>

namespace Korvane::Core::Localization {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllOf(std::string_view text, bool (*test)(char)) { return std::all_of(text.begin(), text.end(), test); }

// ISO 639 codes have two or three letters.
bool IsLanguage(std::string_view text) { return (text.size() == 2 || text.size() == 3) && AllOf(text, IsLetter); }

// ISO 3166 letter codes, or the three digits of UN M.49 regions ("419").
bool IsCountry(std::string_view text) {
    return (text.size() == 2 && AllOf(text, IsLetter)) || (text.size() == 3 && AllOf(text, IsDigit));
}

DeviceLocaleName English() { return {"en", ""}; }

// The locale category that names the language of messages, as the C library resolves it.
std::string_view MessagesLocaleSetting() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

DeviceLocaleName ParsePosixLocaleName(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    const std::string_view country = separator == std::string_view::npos ? std::string_view{} : name.substr(separator + 1);
    if (!IsLanguage(language)) return English();
    if (!country.empty() && !IsCountry(country)) return {std::string(language), ""};
    return {std::string(language), std::string(country)};
}

std::string NativeLocaleWrapper::GetLanguageCode() { return ParsePosixLocaleName(MessagesLocaleSetting()).language; }

std::string NativeLocaleWrapper::GetCountryCode() { return ParsePosixLocaleName(MessagesLocaleSetting()).country; }

}  // namespace Korvane::Core::Localization

// The device's language and country as the platform reports them. On a desktop they come from the
// user's locale settings, the variables the desktop session sets (LC_ALL, then LC_MESSAGES, then
// LANG, the first that is set): "fr_FR.UTF-8" is French of France; "C" and "POSIX" are English
// without a country.
#pragma once

#include <string>
#include <string_view>

namespace Korvane::Core::Localization {

struct DeviceLocaleName {
    std::string language;  // as written in the setting, e.g. "fr"
    std::string country;   // as written in the setting, e.g. "FR"; empty when none
    bool operator==(const DeviceLocaleName&) const = default;
};

// The language and country of a POSIX locale name (language[_COUNTRY][.codeset][@modifier]; a '-'
// is taken for '_'). A name that is empty, "C", "POSIX" or not of that shape is English without a
// country.
DeviceLocaleName ParsePosixLocaleName(std::string_view name);

// The platform side of the device locale.
class NativeLocaleWrapper {
public:
    static std::string GetLanguageCode();
    static std::string GetCountryCode();
};

class NativeLocale {
public:
    // The device language code, as the platform reports it.
    static std::string GetLanguageCode() { return NativeLocaleWrapper::GetLanguageCode(); }
    // The device country code, as the platform reports it; empty when the device names none.
    static std::string GetCountryCode() { return NativeLocaleWrapper::GetCountryCode(); }
};

}  // namespace Korvane::Core::Localization

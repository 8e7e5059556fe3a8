// The interface texts and the game locale. The interface locale is chosen once, on the first
// launch, from the device's language and country, and kept in the cookies storage from then on;
// its strings come from the resource "Strings/<locale>", English when that file is missing or
// unusable. The game locale is the interface language with the device's country; its culture is
// the one the game rules' text normalisation uses.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/util/callback_list.h"
#include "rules/models/latin_american_spanish.h"
#include "rules/models/locale.h"

namespace Korvane::Core::Localization {

// A strings file that does not exist for the locale asked for.
class FileNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Localizer {
public:
    // When true (the default) the current locale is read from and kept in the cookies storage.
    static inline bool RestoreSelectedLocaleAcrossAppLaunch = true;
    static constexpr const auto& LatinAmericanSpanish_LocaleCodes = Vantle::Models::LatinAmericanSpanish_LocaleCodes;

    // The shared instance; created, with its locale loaded, on first use. Throws only when the
    // English strings cannot be loaded.
    static Localizer& Shared();
    // Shared().Localize(key).
    static std::u16string String(std::string_view key);
    // Whether localeCode ("es_AR", any letter case) is Latin-American Spanish.
    static bool IsLatinAmericanSpanish(std::string_view localeCode);

    // A localiser of its own, its locale chosen and loaded as the shared one's is; the game uses
    // Shared(), whose locale alone sets the culture of the rules' normalisation.
    Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    // Raised with the locale code after every successful locale load.
    Events::CallbackList<const std::string&> OnLocaleDidChange;

    // The text of key in the current locale; a missing key is logged and answers the key itself.
    std::u16string Localize(std::string_view key) const;
    // The interface locale code: the kept one, else "es_MX" for Latin-American Spanish devices,
    // else the device language ("fr", "pt").
    std::string CurrentLocale() const;
    // The device's language code, lower case, and country code, upper case.
    static std::string LanguageCode();
    static std::string CountryCode();
    // The interface language ("es" for "es_MX") with the device's country.
    Vantle::Models::Locale GameLocale() const;

    // Loads locale unless it already is the current one.
    void SelectLocale(const std::string& locale);
    // The kept locale, empty when none was ever kept.
    std::string GetLocaleSetting() const;
    // Keeps locale (saved at once) and announces it.
    void SetLocaleSetting(const std::string& locale);
    // Loads the strings of locale and keeps it; English instead when that fails for any reason.
    void LoadLocale(const std::string& locale);
    // Replaces the loaded strings with those of locale. Throws FileNotFoundError for a missing
    // file, std::invalid_argument for a malformed one or a key that occurs twice.
    void LoadStrings(const std::string& locale);

private:
    static std::unique_ptr<Localizer> _sharedInstance;

    std::string _currentLocale;
    std::unordered_map<std::string, std::u16string> _loadedStrings;
};

}  // namespace Korvane::Core::Localization

/*
 * Picks an interface locale, loads its strings into a map and answers lookups from it. LoadLocale
 * is the central path: it loads the strings first and only then stores the setting, refreshes the
 * cached game culture and notifies subscribers. The cached culture is file-wide state that only
 * the shared instance updates, and the rules read it through a registered function.
 */
#include "framework/localisation/localizer.h"

#include <fmt/format.h>
#include <optional>
#include <stdexcept>

#include "framework/localisation/localization_data.h"
#include "framework/localisation/native_locale.h"
#include "framework/storage/cookies_storage.h"
#include "rules/toolkit.h"
#include "platform/base/log.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"

namespace Korvane::Core::Localization {

namespace {

using Storage::CookiesStorage;
using Storage::CookiesStorageKey;

constexpr const char* English = "en";
constexpr const char* LatinAmericanSpanishLocale = "es_MX";

// The culture of the game locale as of the last locale change, for the rules' normalisation,
// which asks for it at every guess.
std::optional<Platform::Text::Culture> gameCulture;

// Answers the English invariant culture as long as none has been cached.
Platform::Text::Culture GameCulture() { return gameCulture.value_or(Vantle::Models::Locale::EnglishInvariant().Culture()); }

// Changes ASCII letters only, so the result does not depend on the C library's current locale as
// std::tolower would.
std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string AsciiUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

std::unique_ptr<Localizer> Localizer::_sharedInstance;

Localizer& Localizer::Shared() {
    if (!_sharedInstance) {
        _sharedInstance = std::make_unique<Localizer>();
        // While the constructor runs, _sharedInstance is still null, so SetLocaleSetting does not
        // recognise the shared instance and leaves the culture unset; it is filled in here, before
        // the rules get their source. A constructor that throws leaves the pointer null, and the
        // next call tries again.
        gameCulture = _sharedInstance->GameLocale().Culture();
        Vantle::Appendix::Toolkit::SetGameCultureSource(&GameCulture);
    }
    return *_sharedInstance;
}

Localizer::Localizer() { LoadLocale(CurrentLocale()); }

std::u16string Localizer::String(std::string_view key) { return Shared().Localize(key); }

bool Localizer::IsLatinAmericanSpanish(std::string_view localeCode) {
    return Vantle::Models::IsLatinAmericanSpanish(localeCode);
}

std::u16string Localizer::Localize(std::string_view key) const {
    const auto found = _loadedStrings.find(std::string(key));
    if (found != _loadedStrings.end()) return found->second;
    Platform::Log::Warning(fmt::format("String with key '{0}' cannot be localized for '{1}' locale.", key, CurrentLocale()));
    return Platform::Text::ToUtf16(key);
}

std::string Localizer::CurrentLocale() const {
    std::string setting = GetLocaleSetting();
    if (!setting.empty()) return setting;
    const Vantle::Models::Locale device(LanguageCode(), CountryCode());
    // A device set to "es" and "AR" gets "es_MX", the one strings file for the whole region.
    if (IsLatinAmericanSpanish(device.Code())) return LatinAmericanSpanishLocale;
    return device.languageCode();
}

std::string Localizer::LanguageCode() { return AsciiLower(NativeLocale::GetLanguageCode()); }

std::string Localizer::CountryCode() { return AsciiUpper(NativeLocale::GetCountryCode()); }

Vantle::Models::Locale Localizer::GameLocale() const {
    const std::string current = CurrentLocale();
    // Only "es_MX" needs cutting down to its language; on a device in Argentina it gives "es" with
    // "AR", not "MX".
    const std::string language = current == LatinAmericanSpanishLocale ? "es" : current;
    // A device without a country (a "C" locale) has none to give: the invariant one, not an empty one.
    const std::string country = CountryCode();
    if (country.empty()) return Vantle::Models::Locale(language);
    return Vantle::Models::Locale(language, country);
}

void Localizer::SelectLocale(const std::string& locale) {
    if (locale != CurrentLocale()) LoadLocale(locale);
}

std::string Localizer::GetLocaleSetting() const {
    if (!RestoreSelectedLocaleAcrossAppLaunch) return _currentLocale;
    const CookiesStorage* cookies = CookiesStorage::Instance();
    // Without a cookies storage the locale lives only in this object and is lost with it.
    return cookies != nullptr ? cookies->GetString(CookiesStorageKey::Locale) : _currentLocale;
}

void Localizer::SetLocaleSetting(const std::string& locale) {
    _currentLocale = locale;
    if (CookiesStorage* cookies = CookiesStorage::Instance()) cookies->SetString(CookiesStorageKey::Locale, locale);
    // Must follow the writes above, since GameLocale reads the setting back, and precede the
    // event, so that subscribers already see the new culture.
    if (this == _sharedInstance.get()) gameCulture = GameLocale().Culture();
    if (OnLocaleDidChange.HasSubscribers()) OnLocaleDidChange.Invoke(locale);
}

void Localizer::LoadStrings(const std::string& locale) {
    // Cleared before the file is read, so a failure leaves the map empty or partly filled;
    // LoadLocale relies on a second load to replace it.
    _loadedStrings.clear();
    const std::optional<std::string> text = Platform::Resources::LoadText("Strings/" + locale);
    if (!text) throw FileNotFoundError("File not found for locale '" + locale + "'.");
    for (const StringReference& entry : LocalizationData::Parse(*text).strings) {
        if (!_loadedStrings.emplace(entry.key, Platform::Text::ToUtf16(entry.value)).second) {
            throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {0}", entry.key));
        }
    }
}

void Localizer::LoadLocale(const std::string& locale) {
    try {
        LoadStrings(locale);
    } catch (const std::exception&) {
        // If English fails as well, the exception leaves this method with the setting unchanged.
        LoadStrings(English);
        SetLocaleSetting(English);
        return;
    }
    // Outside the try block, so an exception thrown by a subscriber is not mistaken for a failed
    // load and does not switch the game to English.
    SetLocaleSetting(locale);
}

}  // namespace Korvane::Core::Localization

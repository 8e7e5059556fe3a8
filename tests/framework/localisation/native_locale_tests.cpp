/*
 * Checks that POSIX locale names split into a language and a country, and that NativeLocale takes
 * both from the session's locale settings. The parser is tested alone with a table of names; the
 * second test puts settings in place through DeviceLocale and reads the result back.
 */
#include "framework/localisation/native_locale.h"

#include <gtest/gtest.h>

#include "framework/localisation/device_locale.h"

namespace {

using Korvane::Core::Localization::DeviceLocaleName;
using Korvane::Core::Localization::NativeLocale;
using Korvane::Core::Localization::ParsePosixLocaleName;
using LocalisationTests::DeviceLocale;

TEST(NativeLocale, ParsesPosixLocaleNames) {
    // The encoding after '.' and the modifier after '@' are cut, so "pt_BR.utf8@x" gives pt and
    // BR. Case is kept, a malformed country such as "Holland" is dropped alone, and a malformed
    // language falls back to en with no country.
    const std::pair<const char*, DeviceLocaleName> rows[] = {
        {"fr_FR.UTF-8", {"fr", "FR"}},   {"es_AR", {"es", "AR"}},         {"de_DE@euro", {"de", "DE"}},
        {"pt_BR.utf8@x", {"pt", "BR"}},  {"ES_ar", {"ES", "ar"}},         {"en-GB", {"en", "GB"}},
        {"it", {"it", ""}},              {"es_419.UTF-8", {"es", "419"}}, {"fil_PH", {"fil", "PH"}},
        {"C", {"en", ""}},               {"POSIX", {"en", ""}},           {"C.UTF-8", {"en", ""}},
        {"", {"en", ""}},                {"12_34", {"en", ""}},           {"nl_Holland", {"nl", ""}},
    };
    for (const auto& [name, expected] : rows) EXPECT_EQ(ParsePosixLocaleName(name), expected) << name;
}

TEST(NativeLocale, ReadsTheMessagesLocaleOfTheSession) {
    {
        DeviceLocale device({.lang = "fr_FR.UTF-8"});
        EXPECT_EQ(NativeLocale::GetLanguageCode(), "fr");
        EXPECT_EQ(NativeLocale::GetCountryCode(), "FR");
    }
    {
        DeviceLocale device({.lcMessages = "de_AT.UTF-8", .lang = "fr_FR.UTF-8"});
        EXPECT_EQ(NativeLocale::GetLanguageCode(), "de");
        EXPECT_EQ(NativeLocale::GetCountryCode(), "AT");
    }
    {
        // lcAll wins over lcMessages, which wins over lang.
        DeviceLocale device({.lcAll = "tr_TR", .lcMessages = "de_AT", .lang = "fr_FR"});
        EXPECT_EQ(NativeLocale::GetLanguageCode(), "tr");
    }
    {
        DeviceLocale device({.lcAll = "", .lcMessages = nullptr, .lang = "C"});
        EXPECT_EQ(NativeLocale::GetLanguageCode(), "en");
        EXPECT_EQ(NativeLocale::GetCountryCode(), "");
    }
}

}  // namespace

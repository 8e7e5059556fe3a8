/*
 * Checks how a Localizer picks its locale, loads the matching strings file and remembers the
 * choice. Constructing one stands for an app launch: it takes the stored locale or else the
 * device's, falls back to English if the strings are unusable, and stores the result. The device
 * locale comes from environment variables and the strings from a temporary folder, so both must be
 * in place before the constructor runs. Tests that loop over devices or files also clear the
 * store, because a remembered locale would win.
 */
#include "framework/localisation/localizer.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/engine_fixture.h"
#include "framework/localisation/device_locale.h"
#include "framework/storage/cookies_storage.h"
#include "rules/toolkit.h"
#include "platform/base/log.h"
#include "platform/base/resources.h"
#include "support/nested_json.h"
#include "support/temporary_folder.h"

namespace {

using Korvane::Core::Localization::FileNotFoundError;
using Korvane::Core::Localization::Localizer;
using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using LocalisationTests::DeviceLocale;
using Platform::Log::Level;

// Keys and values go in unescaped, so a quote or backslash in them would break the JSON. Duplicate
// keys are written as given, which one of the tests relies on.
std::string StringsFile(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string json = R"({"version": 3, "strings": [)";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        json += (i ? "," : "") + std::string(R"({"key": ")") + entries[i].first + R"(", "value": ")" + entries[i].second + R"("})";
    }
    return json + "]}";
}

// Strings files in a folder of the test's own, with the device locale of the test.
class LocalizerTest : public FrameworkTests::EngineTest {
protected:
    LocalizerTest() {
        // lbl.level.format exists in English alone, for the missing-key test. No file is written
        // for pt or ja, so those devices fall back.
        Write("en", StringsFile({{"hello", "Hello"}, {"lbl.level.format", "Level {0}"}}));
        Write("fr", StringsFile({{"hello", "Bonjour"}}));
        Write("es", StringsFile({{"hello", "Hola"}}));
        Write("es_MX", StringsFile({{"hello", "¡Hola!"}}));
        Write("de", StringsFile({{"hello", "Hallo"}}));
        Platform::Resources::SetRoots({folder.Path()});
    }
    // Runs before the folder member is destroyed, so the resource roots stop pointing at it before
    // it goes.
    ~LocalizerTest() override { Platform::Resources::SetRoots({}); }

    // Opening the stream truncates, so a test can replace a file that the constructor wrote.
    void Write(const std::string& locale, const std::string& content) {
        std::filesystem::create_directories(folder / "Strings");
        std::ofstream(folder / ("Strings/" + locale + ".json")) << content;
    }

    static std::string StoredLocale() { return CookiesStorage::Instance()->GetString(CookiesStorageKey::Locale); }

    TestSupport::TemporaryFolder folder;
    // Gives tests a known English device whatever the machine's own settings are.
    DeviceLocale device{"en_US.UTF-8"};
};

TEST_F(LocalizerTest, LatinAmericanDevicesGetTheMexicanInterfaceAndPlaySpanish) {
    device.Change("es_AR.UTF-8");
    Localizer localizer;
    EXPECT_EQ(localizer.CurrentLocale(), "es_MX");
    EXPECT_EQ(localizer.Localize("hello"), u"¡Hola!");
    // The interface locale and the game locale differ: strings come from es_MX, while the rules
    // keep the language es with the device's country AR.
    EXPECT_EQ(localizer.GameLocale(), Vantle::Models::Locale("es", "AR"));
    EXPECT_EQ(StoredLocale(), "es_MX");
}

TEST_F(LocalizerTest, DeviceCodesInAnyLetterCaseGiveTheSameLocale) {
    const std::pair<const char*, std::string> rows[] = {
        {"ES_ar", "es_MX"}, {"es_ar.UTF-8", "es_MX"}, {"Es_Es", "es"}, {"FR_fr", "fr"}, {"pt_BR", "en"}};
    for (const auto& [setting, locale] : rows) {
        // Without this, the locale stored by the previous row would be restored and the new device
        // setting ignored.
        Store().DeleteAll();
        device.Change(setting);
        Localizer localizer;
        EXPECT_EQ(localizer.CurrentLocale(), locale) << setting;
    }
    // The last row leaves the device at pt_BR. These codes come from the device, so they stay pt
    // and BR although the interface fell back to en.
    EXPECT_EQ(Localizer::LanguageCode(), "pt");
    EXPECT_EQ(Localizer::CountryCode(), "BR");
}

TEST_F(LocalizerTest, ALanguageWithoutStringsFallsBackToEnglishAndKeepsTheCountry) {
    device.Change("ja_JP.UTF-8");
    Localizer localizer;
    EXPECT_EQ(localizer.CurrentLocale(), "en");
    EXPECT_EQ(StoredLocale(), "en");
    EXPECT_EQ(localizer.Localize("hello"), u"Hello");
    // The language follows the fallback and the country follows the device, giving en with JP.
    EXPECT_EQ(localizer.GameLocale(), Vantle::Models::Locale("en", "JP"));
}

TEST_F(LocalizerTest, ADeviceWithoutACountryPlaysInTheInvariantCountry) {
    // This setting names no country, so the code falls to IV.
    device.Change("C.UTF-8");
    Localizer localizer;
    EXPECT_EQ(localizer.GameLocale().countryCode(), "IV");
}

TEST_F(LocalizerTest, TheFirstLaunchLocaleIsKeptWhenTheDeviceLanguageChanges) {
    device.Change("fr_FR.UTF-8");
    { Localizer firstLaunch; }
    device.Change("de_DE.UTF-8");
    Localizer secondLaunch;
    EXPECT_EQ(secondLaunch.CurrentLocale(), "fr");
    EXPECT_EQ(secondLaunch.Localize("hello"), u"Bonjour");
    // The stored language wins over the device's de, but the country is read from the device
    // again: fr with DE.
    EXPECT_EQ(secondLaunch.GameLocale(), Vantle::Models::Locale("fr", "DE"));
}

TEST_F(LocalizerTest, WithoutRestoringTheLocaleEachLaunchFollowsTheDevice) {
    // The flag is static and outlives this test, so it is set back to true below for the tests
    // that rely on restoring.
    Localizer::RestoreSelectedLocaleAcrossAppLaunch = false;
    device.Change("fr_FR.UTF-8");
    { Localizer firstLaunch; }
    device.Change("de_DE.UTF-8");
    Localizer secondLaunch;
    Localizer::RestoreSelectedLocaleAcrossAppLaunch = true;
    EXPECT_EQ(secondLaunch.Localize("hello"), u"Hallo");
}

TEST_F(LocalizerTest, UnusableStringsFilesFallBackToEnglishWithoutThrowing) {
    // An empty content means that the file is removed. A file counts as a whole: the duplicate key
    // and the too deeply nested part reject it even though it has a usable "hello".
    const std::pair<const char*, std::string> rows[] = {
        {"missing file", ""},
        {"not JSON", R"({"strings": [{"key": "hello", "value": "Bonjour"})"},
        {"strings not an array", R"({"strings": {"hello": "Bonjour"}})"},
        {"no strings", R"({"texts": []})"},
        {"entry without value", R"({"strings": [{"key": "hello"}]})"},
        {"value not a text", R"({"strings": [{"key": "hello", "value": 5}]})"},
        {"duplicate key", StringsFile({{"hello", "Bonjour"}, {"bye", "Salut"}, {"hello", "Allô"}})},
        {"nested past the cap", R"({"strings": [{"key": "hello", "value": "Bonjour"}], "unread": )" +
                                    TestSupport::TooDeepArrays() + "}"},
    };
    device.Change("fr_FR.UTF-8");
    for (const auto& [fault, content] : rows) {
        // The previous row ended by storing "en". Left in place, that would be restored and the
        // broken French file would not be tried.
        Store().DeleteAll();
        if (content.empty()) std::filesystem::remove(folder / "Strings/fr.json");
        else Write("fr", content);
        // The optional lets the constructor run inside the no-throw check and the object be used
        // after it.
        std::optional<Localizer> localizer;
        EXPECT_NO_THROW(localizer.emplace()) << fault;
        EXPECT_EQ(localizer->CurrentLocale(), "en") << fault;
        EXPECT_EQ(StoredLocale(), "en") << fault;
        EXPECT_EQ(localizer->Localize("hello"), u"Hello") << fault;
    }
}

TEST_F(LocalizerTest, NoEnglishStringsIsAnErrorOfTheCaller) {
    std::filesystem::remove(folder / "Strings/en.json");
    device.Change("ja_JP.UTF-8");
    try {
        Localizer localizer;
        FAIL() << "no error";
    } catch (const FileNotFoundError& error) {
        // The message names 'en', the fallback that could not be loaded, not the device's ja.
        EXPECT_STREQ(error.what(), "File not found for locale 'en'.");
    }
}

TEST_F(LocalizerTest, AMissingKeyIsLoggedAndShownAsItself) {
    device.Change("fr_FR.UTF-8");
    Localizer localizer;
    // Started after construction, so the exact comparison below covers what Localize logs and
    // nothing earlier.
    Platform::Log::Capture capture;
    // English has this key, but a lookup does not borrow from it: the result is the key itself.
    EXPECT_EQ(localizer.Localize("lbl.level.format"), u"lbl.level.format");
    const std::vector<Platform::Log::Entry> expected{
        {Level::Warning, "String with key 'lbl.level.format' cannot be localized for 'fr' locale."}};
    EXPECT_EQ(capture.Entries(), expected);
}

TEST_F(LocalizerTest, SelectingAnotherLocaleLoadsKeepsAndAnnouncesIt) {
    Localizer localizer;
    std::vector<std::string> announced;
    localizer.OnLocaleDidChange.Subscribe([&](const std::string& locale) { announced.push_back(locale); });
    // Already the current locale, so it is neither announced nor saved.
    localizer.SelectLocale("en");
    localizer.SelectLocale("de");
    // There is no Japanese file, so the selection ends at English, and listeners are told "en"
    // rather than the code that was asked for.
    localizer.SelectLocale("ja");
    EXPECT_EQ(announced, (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(StoredLocale(), "en");
    localizer.SelectLocale("fr");
    EXPECT_EQ(localizer.Localize("hello"), u"Bonjour");
    EXPECT_EQ(saves, 4);  // the first launch's locale, then de, en and fr
}

TEST_F(LocalizerTest, LatinAmericanSpanishCodesIgnoreLetterCase) {
    const std::pair<const char*, bool> rows[] = {
        {"es_MX", true}, {"ES_ar", true}, {"es_ve", true}, {"es_ES", false}, {"es", false}, {"pt_BR", false}};
    for (const auto& [code, expected] : rows) EXPECT_EQ(Localizer::IsLatinAmericanSpanish(code), expected) << code;
    EXPECT_EQ(Localizer::LatinAmericanSpanish_LocaleCodes.size(), 17u);
}

TEST_F(LocalizerTest, TheSharedLocalizerSetsTheCultureOfTheRules) {
    Write("tr", StringsFile({{"hello", "Merhaba"}}));
    device.Change("tr_TR.UTF-8");
    // The shared instance can already exist with another locale, so the test loads Turkish
    // explicitly instead of relying on the device setting.
    Localizer::Shared().LoadLocale("tr");
    EXPECT_EQ(Localizer::String("hello"), u"Merhaba");
    EXPECT_EQ(Vantle::Appendix::Toolkit::GameCulture().Name(), "tr-TR");
    // Turkish case rules: the capital I lowers to the dotless ı.
    EXPECT_EQ(Vantle::Appendix::Toolkit::PreprocessString(u"IRMAK"), u"ırmak");
    Localizer::Shared().SelectLocale("fr");
    EXPECT_EQ(Vantle::Appendix::Toolkit::GameCulture().Language(), "fr");
    EXPECT_EQ(Vantle::Appendix::Toolkit::PreprocessString(u"IRMAK"), u"irmak");
}

}  // namespace

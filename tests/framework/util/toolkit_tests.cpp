/*
 * Checks two helpers of Toolkit: finding a culture by the English name of a language, and opening
 * a store page for ratings. For the second, a recording bridge replaces the platform's browser, so
 * a test sees the exact address requested and chooses whether opening succeeds. The bridge is
 * installed globally and removed when the fixture ends.
 */
#include "framework/util/toolkit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/sdk/native_bridge.h"

namespace {

using Korvane::Utilities::Toolkit;

TEST(Toolkit, FindsTheCultureOfAnEnglishLanguageName) {
    const std::pair<const char*, const char*> rows[] = {
        {"French", "fr"}, {"Turkish", "tr"}, {"Spanish (Mexico)", "es-MX"}, {"German (Austria)", "de-AT"}};
    for (const auto& [name, culture] : rows) {
        const auto found = Toolkit::GetCultureInfoFromSystemLanguageName(name);
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(found->Name(), culture);
    }
    // The match is exact: a lower-case name, or a language's name for itself, finds nothing.
    for (const char* name : {"french", "Klingon", "", "Français"}) {
        EXPECT_EQ(Toolkit::GetCultureInfoFromSystemLanguageName(name), std::nullopt) << name;
    }
}

// A platform whose browser records the pages it is asked to open.
class BrowserRecorder final : public Platform::Sdk::NativeBridge {
public:
    // The list is borrowed, since the installed bridge is out of the test's reach and its records
    // must be read from outside.
    explicit BrowserRecorder(std::vector<std::string>& opened, bool opens) : opened_(opened), opens_(opens) {}
    std::string PlatformName() const override { return "TestOS"; }
    bool HasInstalledApp(std::string_view) const override { return false; }
    bool ShareText(std::string_view) override { return false; }
    bool OpenURL(std::string_view url) override {
        // The view is copied into a string, because the text behind it need not outlive the call.
        opened_.emplace_back(url);
        return opens_;
    }

private:
    std::vector<std::string>& opened_;
    bool opens_;
};

class OpenRatingsTest : public testing::Test {
protected:
    void UseBrowser(bool opens) { Platform::Sdk::NativeBridge::Install(std::make_unique<BrowserRecorder>(opened, opens)); }
    // A destructor's body runs before the members are destroyed, so the bridge is removed while
    // the list it refers to still exists.
    ~OpenRatingsTest() override { Platform::Sdk::NativeBridge::Install(nullptr); }

    std::vector<std::string> opened;
};

TEST_F(OpenRatingsTest, OpensTheStoreDetailsPageOfThePackageWithItsNameEncoded) {
    UseBrowser(true);
    EXPECT_TRUE(Toolkit::OpenRatings("123456789", "com.vantle.wordsurvey"));
    // The first argument leaves no trace in the address, even when empty. The package name is
    // percent-encoded, with a space as %20, so that '&' and '=' can't split the query.
    EXPECT_TRUE(Toolkit::OpenRatings("", "a&b=c d"));
    const std::string details = std::string(BuildSettings::AppStoreWebURL) + "/store/apps/details?id=";
    EXPECT_EQ(opened, (std::vector<std::string>{details + "com.vantle.wordsurvey", details + "a%26b%3Dc%20d"}));
}

TEST_F(OpenRatingsTest, ABrowserThatDoesNotStartIsReported) {
    UseBrowser(false);
    EXPECT_FALSE(Toolkit::OpenRatings("", "com.vantle.wordsurvey"));
}

}  // namespace

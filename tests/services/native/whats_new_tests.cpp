/*
 * Tests when the news popup is due: the tutorial must be finished and the current release's flag
 * must not yet be set. Asking leaves the state alone; only MarkAsDisplayed sets the flag.
 */
#include "services/native/whats_new.h"

#include <gtest/gtest.h>

#include "framework/storage/cookies_storage.h"
#include "services/services_fixture.h"

namespace {

using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Vantle::Appendix::WhatsNew;

class WhatsNewTest : public ServicesTests::ServicesTest {
protected:
    static void FinishTutorial() { CookiesStorage::Instance()->SetBool(CookiesStorageKey::Tuto, true); }
};

TEST_F(WhatsNewTest, ANewPlayerNeverGetsItAndClosingTheTutorialMarksItSeen) {
    EXPECT_FALSE(WhatsNew::ShouldDisplay());
    // The game screen marks both when the tutorial popup closes.
    FinishTutorial();
    // Without this mark the finished tutorial would make the popup due for a brand-new player.
    WhatsNew::MarkAsDisplayed();
    EXPECT_FALSE(WhatsNew::ShouldDisplay());
    // The flag's key contains the release number, so a new release starts with an unset flag.
    EXPECT_EQ(Platform::PreferenceStore::Shared().GetInt("cookies.whatsnew.0.5.0"), 1);
}

TEST_F(WhatsNewTest, AnUpdatingPlayerSeesItOnce) {
    FinishTutorial();
    EXPECT_TRUE(WhatsNew::ShouldDisplay());
    EXPECT_TRUE(WhatsNew::ShouldDisplay());  // asking does not mark it
    WhatsNew::MarkAsDisplayed();
    EXPECT_FALSE(WhatsNew::ShouldDisplay());
}

TEST_F(WhatsNewTest, TheFlagOfAnEarlierReleaseDoesNotCount) {
    FinishTutorial();
    Platform::PreferenceStore::Shared().SetInt("cookies.whatsnew.0.4.0", 1);
    EXPECT_TRUE(WhatsNew::ShouldDisplay());
    // This literal and the key in the first test must change together with Latest.
    EXPECT_EQ(WhatsNew::WhatsNewVersion::Latest.Identifier(), "0.5.0");
}

}  // namespace

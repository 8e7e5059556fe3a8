/*
 * Covers the screens that show promoted apps: the full-screen video, the popups for one and for
 * several apps, and the single cell. The tests start the service over a served catalogue, select a
 * promotion, pass its app to the screen and then read what is shown. Clicks are followed to the
 * bridge, which records store pages opened and installed apps launched. The close buttons depend
 * on elapsed time, so those tests advance the host in steps placed on both sides of the delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_helper.h"
#include "crosspromo/crosspromo_helper.h"
#include "ui/crosspromo/crosspromo_cell.h"
#include "ui/crosspromo/crosspromo_multi_slot_native_popup.h"
#include "ui/crosspromo/crosspromo_native_popup.h"
#include "ui/crosspromo/crosspromo_video_interstitial.h"
#include "ui/crosspromo/crosspromo_video_promotion.h"
#include "platform/core/utc_clock.h"
#include "promotion_fixture.h"

namespace {

using Tandrel::Crosspromo::UI::CrosspromoMultiSlotNativePopup;
using Tandrel::Crosspromo::UI::CrosspromoNativePopup;
using Tandrel::Crosspromo::UI::CrosspromoVideoInterstitial;
using Vantle::Appendix::AdsHelper;
using Vantle::Appendix::CrosspromoVideoPromotion;
using Vantle::UI::CrosspromoCell;
using Names = std::vector<std::string>;

// Registers the video promotion with the ad rules for the length of one test. The registration is
// static, so the destructor clears it before the next test.
class VideoInterstitialTest : public PromotionTests::PromotionTest {
protected:
    VideoInterstitialTest() { AdsHelper::SetInterstitialVideoPromotion(std::make_shared<CrosspromoVideoPromotion>()); }
    ~VideoInterstitialTest() override { AdsHelper::SetInterstitialVideoPromotion(nullptr); }

    // Selects app "a"'s video and lets the ad rules show it in an interstitial's place.
    void ShowThroughTheAdRules() {
        // The app is given a readable icon and a video. These assertions leave the helper when
        // they fail, but not the calling test.
        ASSERT_TRUE(StartWithApps({{"a", true, true}}, "endgame"));
        ASSERT_TRUE(service->RequestVideo("video", 0.0f));
        // The path is filled in once the video is stored locally, so the availability is asserted
        // after this wait.
        ASSERT_TRUE(PumpUntil([this] { return !AppOf("a")->LocalVideoPath.empty(); }));
        ASSERT_TRUE(Vantle::Appendix::CrosspromoHelper::VideoAvailable());
        ASSERT_TRUE(AdsHelper::ShowInterstitialOrCrosspromoIfNeeded(true));
    }

    // Created hidden, before the ad rules run, so that they have a screen to show the video on.
    CrosspromoVideoInterstitial& screen = CrosspromoVideoInterstitial::Create(canvas);
};

TEST_F(VideoInterstitialTest, TheAdRulesShowTheVideoWhoseCloseButtonAppearsAfterTheDelay) {
    EXPECT_FALSE(screen.IsShown());
    ShowThroughTheAdRules();
    EXPECT_TRUE(screen.IsShown());
    EXPECT_EQ(screen.AppId(), "a");
    EXPECT_TRUE(screen.Player().IsPlaying());
    EXPECT_FALSE(screen.IsCloseButtonShown());
    host.Advance(0.5);
    EXPECT_GT(screen.Player().Time(), 0.0) << "the video plays";
    // The total is now 2.9 seconds and the button must still be missing; 0.2 seconds later, at
    // 3.1, it must be there. The delay is thus pinned between the two.
    host.Advance(2.4);
    EXPECT_FALSE(screen.IsCloseButtonShown());
    host.Advance(0.2);
    EXPECT_TRUE(screen.IsCloseButtonShown());
    EXPECT_TRUE(screen.Player().IsPlaying()) << "nothing closes the screen when the video ends";
}

TEST_F(VideoInterstitialTest, ClosingStopsTheVideoHidesTheScreenAndRestartsTheAdClock) {
    ShowThroughTheAdRules();
    host.Advance(3.1);
    // Set just before closing, so a last-seen time within one second of this value can only have
    // been taken when the screen closed.
    Platform::UtcClock::Set(1'800'000'000.0);
    screen.OnCloseClicked();
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(screen.Player().IsPlaying());
    EXPECT_NEAR(AdsHelper::LastSeenAdTimestamp(), 1'800'000'000.0, 1.0);
    EXPECT_TRUE(bridge->opened.empty());
}

TEST_F(VideoInterstitialTest, TheCallToActionOpensTheStorePageAndCloses) {
    ShowThroughTheAdRules();
    Platform::UtcClock::Set(1'800'000'500.0);
    // Tapped without any time advanced: the call to action does not wait for the close button's
    // delay.
    Tap(*screen.GetGameObject().FindChild("ButtonCTA"));
    EXPECT_EQ(bridge->opened, Names{"https://store.example/a"});
    EXPECT_FALSE(screen.IsShown());
    EXPECT_NEAR(AdsHelper::LastSeenAdTimestamp(), 1'800'000'500.0, 1.0);
}

TEST_F(VideoInterstitialTest, WithoutAnAppNothingShowsAndWithoutTheScreenTheRulesAreTold) {
    screen.Show(nullptr);
    EXPECT_FALSE(screen.IsShown());
    // The frame completes the destruction. From here on `screen` must not be used in this test.
    Platform::Destroy(&screen.GetGameObject());
    host.StepFrame();
    ASSERT_TRUE(StartWithApps({{"a", true, true}}, "endgame"));
    ASSERT_TRUE(service->RequestVideo("video", 0.0f));
    CrosspromoVideoPromotion promotion;
    // Taking the video succeeds without a screen; the missing screen is reported by ShowTakenVideo
    // returning false.
    ASSERT_TRUE(promotion.TakeVideo(0.0f));
    EXPECT_FALSE(promotion.ShowTakenVideo());
}

class NativePopupTest : public PromotionTests::PromotionTest {
protected:
    CrosspromoNativePopup& popup = CrosspromoNativePopup::Create(canvas);
};

TEST_F(NativePopupTest, HidingBeforeTheDelayCancelsTheCloseButtonAndAShowStartsANewDelay) {
    // An installed app gets the "cta_play" text on its button and is launched when clicked,
    // instead of opening the store.
    bridge->installed.insert("com.vantle.a");
    ASSERT_TRUE(StartWithApps({{"a"}}, "endgame"));
    ASSERT_TRUE(SelectNative("endgame", 1));
    EXPECT_FALSE(popup.IsShown()) << "hidden once created";
    popup.Show(AppOf("a"));
    EXPECT_EQ(Utf8(popup.GetGameObject().FindChild("Content/Title")->GetComponent<Platform::UI::Label>()->Text()), "App a");
    EXPECT_EQ(Utf8(popup.GetGameObject().FindChild("Content/ButtonCTA/Label")->GetComponent<Platform::UI::Label>()->Text()),
              "Play a")
        << "the app is installed";
    host.Advance(2);
    // Hidden 2 seconds into the first delay. Two seconds after the second show, 4 have passed
    // since the first one, so a delay that was still running would have revealed the button. At
    // 3.1 seconds after the second show it has to appear.
    popup.Hide();
    popup.Show(AppOf("a"));
    host.Advance(2);
    EXPECT_FALSE(popup.IsCloseButtonShown());
    host.Advance(1.1);
    EXPECT_TRUE(popup.IsCloseButtonShown());

    popup.OnCTAClicked();
    EXPECT_EQ(bridge->launched, Names{"com.vantle.a"});
    // The video screen closes itself on the same click; this popup does not.
    EXPECT_TRUE(popup.IsShown()) << "the popup stays open";
}

TEST_F(NativePopupTest, TheSeveralAppPopupShowsOneRowPerAppAndSendsTheirClicks) {
    ASSERT_TRUE(StartWithApps({{"a"}, {"b"}}, "endgame"));
    ASSERT_TRUE(SelectNative("endgame", 2));
    auto& several = CrosspromoMultiSlotNativePopup::Create(canvas);
    several.Show({AppOf("a"), AppOf("b")});
    EXPECT_EQ(several.LineCount(), 2U);
    EXPECT_FALSE(several.IsCloseButtonShown());
    host.StepFrame();
    // A second Show replaces the rows instead of adding to them: two apps before, one now. The
    // count is read after a frame.
    several.Show({AppOf("b")});
    host.StepFrame();
    EXPECT_EQ(several.LineCount(), 1U);
    // Finds the first row below the container, which is the single one left, so its app must be
    // "b".
    auto* row = several.GetGameObject().FindChild("Content/Lines")->GetComponentInChildren<Tandrel::Crosspromo::UI::CrosspromoMultiSlotLine>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->AppId(), "b");
    row->OnCTAClicked();
    EXPECT_EQ(bridge->opened, Names{"https://store.example/b"});
    host.Advance(3.1);
    EXPECT_TRUE(several.IsCloseButtonShown());
}

// Creates a cell 440 wide, with no app until the test calls Setup.
class CellTest : public PromotionTests::PromotionTest {
protected:
    CrosspromoCell& cell = CrosspromoCell::Create(canvas, 440);
};

TEST_F(CellTest, ACellClickedBeforeTheCatalogueHasLoadedOnlyGivesFeedback) {
    // Made by hand, because the service is not started in this test and has no catalogue to take
    // an app from.
    auto app = std::make_shared<Tandrel::Crosspromo::CrosspromoApp>();
    app->Id = "a";
    app->DisplayName = "App a";
    service = &Tandrel::Crosspromo::Crosspromo::Instance();
    ASSERT_FALSE(service->Initialized());
    cell.Setup(app);
    Tap(cell.GetGameObject());
    // The click still sounds exactly once, while neither a store page nor an app is opened.
    EXPECT_EQ(Platform::Audio::Played(), Names{"click"});
    EXPECT_TRUE(bridge->opened.empty());
    EXPECT_TRUE(bridge->launched.empty());
}

TEST_F(CellTest, ACellShowsItsAppAndItsClickOpensTheStore) {
    ASSERT_TRUE(StartWithApps({{"a"}}, "endgame"));
    ASSERT_TRUE(SelectNative("endgame", 1));
    cell.Setup(AppOf("a"));
    host.StepFrame();
    host.StepFrame();
    EXPECT_EQ(Utf8(cell.m_nameLabel->Text()), "App a");
    EXPECT_EQ(Utf8(cell.m_descriptionLabel->Text()), "About a");
    EXPECT_TRUE(cell.m_icon->Enabled());
    EXPECT_EQ(cell.m_icon->GetSprite()->rect.width, 16);
    Tap(cell.GetGameObject());
    EXPECT_EQ(bridge->opened, Names{"https://store.example/a"});
}

TEST_F(CellTest, ACellSetUpWhileHiddenLoadsItsIconWhenShown) {
    ASSERT_TRUE(StartWithApps({{"a"}}, "endgame"));
    ASSERT_TRUE(SelectNative("endgame", 1));
    // The cell is inactive during Setup and the following frame. The icon has to be loaded once
    // the cell is active again, without another call to Setup.
    cell.GetGameObject().SetActive(false);
    cell.Setup(service->ShowNative(0).front());
    host.StepFrame();
    cell.GetGameObject().SetActive(true);
    host.StepFrame();
    host.StepFrame();
    EXPECT_TRUE(cell.m_icon->Enabled());
    EXPECT_EQ(cell.m_icon->GetSprite()->rect.width, 16);
}

TEST_F(CellTest, AnIconThatIsNoPictureLeavesTheCellWithoutOne) {
    // The icon is served and cached, so the selection succeeds, but its bytes hold no picture.
    ASSERT_TRUE(StartWithApps({{"a", false}}, "endgame"));
    ASSERT_TRUE(SelectNative("endgame", 1));
    cell.Setup(AppOf("a"));
    host.StepFrame();
    host.StepFrame();
    // The cell has no placeholder to fall back on: the image is switched off and its sprite left
    // empty.
    EXPECT_FALSE(cell.m_icon->Enabled());
    EXPECT_FALSE(cell.m_icon->GetSprite().has_value());
}

}  // namespace

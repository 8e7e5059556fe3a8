/*
 * Tests the popup that offers coins for watching a video, with the ads double deciding when a
 * video becomes available. A press either runs the callback and closes, or requests a video and
 * waits; loading, failure and closing are the three ways out of the wait. The videosShown count
 * tells whether the callback ran, and it must stay at zero once a wait has been abandoned.
 */
#include "ui/popups/free_coins_popup.h"

#include <gtest/gtest.h>

#include "popup_fixture.h"

namespace {

using Vantle::UI::FreeCoinsPopup;

class FreeCoinsPopupTest : public PopupTests::PopupTest {
protected:
    // Passes the reward through Setup before displaying. The 15 set here is the amount expected on
    // the button as +15.
    void Open() {
        popup.Setup(15);
        popup.Display([this] { ++videosShown; });
        host.Advance(0.3);
    }
    bool LoaderShown() const { return popup.m_videoLoader->GetGameObject().ActiveSelf(); }

    FreeCoinsPopup& popup = FreeCoinsPopup::Create(canvas);
    int videosShown = 0;
};

TEST_F(FreeCoinsPopupTest, AReadyVideoRunsTheCallbackAndCloses) {
    // Has to be set before the tap, which checks for a ready video and then skips the loading
    // state.
    ads->rewardedReady = true;
    Open();
    EXPECT_EQ(Utf8(popup.m_videoRewardLabel->Text()), "+15");
    EXPECT_FALSE(popup.m_crosspromoCell->ActiveSelf()) << "cross-promotion is off by default";
    Tap(popup.GetGameObject(), "Card/VideoButton");
    EXPECT_EQ(videosShown, 1);
    EXPECT_FALSE(popup.IsDisplay());
}

TEST_F(FreeCoinsPopupTest, WithoutAVideoItAsksForOneAndShowsItWhenItLoads) {
    Open();
    // The first press already sends a request. The button is disabled during the wait, so further
    // taps cannot add more, and the loader replaces both the coin icon and the amount.
    Tap(popup.GetGameObject(), "Card/VideoButton");
    EXPECT_TRUE(popup.IsVideoLoading());
    EXPECT_FALSE(popup.m_videoButton->Interactable());
    EXPECT_TRUE(LoaderShown());
    EXPECT_FALSE(popup.m_videoCoinIcon->ActiveSelf());
    EXPECT_FALSE(popup.m_videoRewardLabel->GetGameObject().ActiveSelf());
    EXPECT_EQ(ads->requests.size(), 1U);
    EXPECT_EQ(videosShown, 0);
    host.Advance(0.25);
    EXPECT_NEAR(popup.m_videoLoader->GetTransform().LocalEulerAngles().z, 90.0f, 6.0f) << "a turn a second, as the rays turn";

    // The event ends the wait, runs the callback and closes the popup without a second press.
    ads->Load();
    EXPECT_EQ(videosShown, 1);
    EXPECT_FALSE(popup.IsDisplay());
    EXPECT_FALSE(LoaderShown());
}

TEST_F(FreeCoinsPopupTest, AFailedLoadGivesTheButtonBack) {
    Open();
    Tap(popup.GetGameObject(), "Card/VideoButton");
    // A failure leaves the popup open and restores the button, so the player can try again.
    ads->FailToLoad();
    EXPECT_FALSE(popup.IsVideoLoading());
    EXPECT_TRUE(popup.m_videoButton->Interactable());
    EXPECT_FALSE(LoaderShown());
    EXPECT_TRUE(popup.m_videoRewardLabel->GetGameObject().ActiveSelf());
    // Late arrival after the failure: the popup is still displayed, so it is the ended wait, not
    // visibility, that must block the callback.
    ads->Load();
    EXPECT_EQ(videosShown, 0) << "a video that loads after the wait ended is not shown";
}

TEST_F(FreeCoinsPopupTest, ClosingStopsTheWaitAndDropsTheCallback) {
    Open();
    Tap(popup.GetGameObject(), "Card/VideoButton");
    // In this popup the action button closes without running the callback, unlike the video
    // button.
    Tap(popup.GetGameObject(), "Card/ActionButton");
    EXPECT_FALSE(popup.IsDisplay());
    EXPECT_FALSE(popup.IsVideoLoading());
    EXPECT_FALSE(LoaderShown());
    ads->Load();
    EXPECT_EQ(videosShown, 0);
}

}  // namespace

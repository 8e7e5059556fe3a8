/*
 * Checks how the free-coins popup fills its promotion cell from a selected native promotion, and
 * that the cell stays hidden without one. The tests serve a catalogue, select a promotion where
 * they want one, and then open the popup, because the selection has to be there when it opens. The
 * reward label shows the coins, or the app's own play or install text when no coins are paid.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/data/constants.h"
#include "promotion_fixture.h"
#include "ui/popups/free_coins_popup.h"

namespace {

using Vantle::UI::FreeCoinsPopup;

const std::string FreeCoinsPlacement{Vantle::Appendix::Constants::Crosspromo_NativePlacement_FreeCoins};

class FreeCoinsPromotionTest : public PromotionTests::PromotionTest {
protected:
    // Opens the popup with a video reward of 15 coins, set before it is displayed, and steps two
    // frames before anything is checked.
    void Open() {
        popup.Setup(15);
        popup.Display(nullptr);
        host.StepFrame();
        host.StepFrame();
    }
    // The result of the search is dereferenced at once, so the path must name an existing child.
    Platform::GameObject& Part(std::string_view path) { return *popup.GetGameObject().FindChild(path); }

    FreeCoinsPopup& popup = FreeCoinsPopup::Create(canvas);
};

TEST_F(FreeCoinsPromotionTest, WithoutANativePromotionTheCellIsHidden) {
    // The app is served with a reward, but SelectNative is not called, so there is nothing to
    // promote. The video reward is independent of that and still reads "+15".
    ASSERT_TRUE(StartWithApps({{"a"}}, FreeCoinsPlacement, 30));
    Open();
    EXPECT_EQ(popup.PromotedApp(), nullptr);
    EXPECT_FALSE(popup.m_crosspromoCell->ActiveSelf());
    EXPECT_EQ(Utf8(popup.m_videoRewardLabel->Text()), "+15");
}

TEST_F(FreeCoinsPromotionTest, APromotedAppShowsItsRewardWithTheCoinAndItsIcon) {
    ASSERT_TRUE(StartWithApps({{"a"}}, FreeCoinsPlacement, 30));
    ASSERT_TRUE(SelectNative(FreeCoinsPlacement, 1));
    Open();
    ASSERT_NE(popup.PromotedApp(), nullptr);
    EXPECT_TRUE(popup.m_crosspromoCell->ActiveSelf());
    EXPECT_EQ(Utf8(popup.m_crosspromoNameLabel->Text()), "App a");
    EXPECT_EQ(Utf8(popup.m_crosspromoDescriptionLabel->Text()), "About a");
    EXPECT_EQ(Utf8(popup.m_crosspromoRewardLabel->Text()), "+30");
    EXPECT_TRUE(popup.m_crosspromoCoinIcon->ActiveSelf());
    EXPECT_TRUE(popup.m_crosspromoIconImage->Enabled());
    // Matches the 16-pixel picture that the fixture serves as the icon.
    EXPECT_EQ(popup.m_crosspromoIconImage->GetSprite()->rect.width, 16);
    std::filesystem::create_directories("screenshots");
    host.Advance(0.3);
    EXPECT_TRUE(display->SaveScreenshot("screenshots/free-coins-promoted.png"));

    // A single tap opens the store link, closes the popup and lets go of the app.
    Tap(Part("Card/CrosspromoCell"));
    EXPECT_EQ(bridge->opened, (std::vector<std::string>{"https://store.example/a"}));
    EXPECT_FALSE(popup.IsDisplay());
    EXPECT_EQ(popup.PromotedApp(), nullptr);
}

TEST_F(FreeCoinsPromotionTest, AnInstalledAppShowsThePlayLabelWithoutTheCoin) {
    // Marked as installed before the service starts; the label then comes from the app's
    // "cta_play" text instead of "cta_install".
    bridge->installed.insert("com.vantle.a");
    ASSERT_TRUE(StartWithApps({{"a"}}, FreeCoinsPlacement));  // a rewarded placement offers no installed app
    ASSERT_TRUE(SelectNative(FreeCoinsPlacement, 1));
    Open();
    EXPECT_EQ(Utf8(popup.m_crosspromoRewardLabel->Text()), "Play a");
    EXPECT_FALSE(popup.m_crosspromoCoinIcon->ActiveSelf());
}

TEST_F(FreeCoinsPromotionTest, AnIconThatCannotBeReadShowsThePlaceholder) {
    ASSERT_TRUE(StartWithApps({{"a", false}}, FreeCoinsPlacement));
    ASSERT_TRUE(SelectNative(FreeCoinsPlacement, 1));
    Open();
    EXPECT_EQ(Utf8(popup.m_crosspromoRewardLabel->Text()), "Get a") << "no reward: the install label";
    EXPECT_FALSE(popup.m_crosspromoCoinIcon->ActiveSelf());
    EXPECT_TRUE(popup.m_crosspromoIconImage->Enabled());
    // The image stays enabled with the placeholder, whereas a CrosspromoCell in the same case goes
    // without a sprite.
    EXPECT_EQ(popup.m_crosspromoIconImage->GetSprite()->name, popup.m_iconPlaceholder.name);
}

}  // namespace

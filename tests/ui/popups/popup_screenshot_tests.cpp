/*
 * Draws popups on the off-screen display and checks sampled pixels as well as saving a picture for
 * a person to look at. A test creates a popup on the shared canvas, shows it, then calls Shoot,
 * which lets time pass, draws, saves and hands back the same frame. Probe points are written for
 * the 540 by 960 canvas.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "popup_fixture.h"
#include "ui/popups/daily_reward_popup.h"
#include "ui/popups/privacy_popup.h"
#include "ui/popups/free_coins_popup.h"
#include "ui/popups/settings_popup.h"
#include "ui/popups/popup_design.h"

namespace {

using Vantle::UI::DailyRewardPopup;
using Vantle::UI::PrivacyPopup;

// Shots of the popups over the game's background, into the test's own "screenshots" folder.
class PopupScreenshotTest : public PopupTests::PopupTest {
protected:
    PopupScreenshotTest() {
        display->SetBackground({0x1E / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1});
        std::filesystem::create_directories("screenshots");
    }

    Platform::Picture Shoot(const char* file) {
        host.Advance(0.5);
        display->Draw();
        // An expectation rather than an assertion, so a failed save marks the test but the pixel
        // checks still run on the capture.
        EXPECT_TRUE(display->SaveScreenshot(std::filesystem::path("screenshots") / file));
        return display->Capture();
    }
    // The card's colour shows at the middle of its left edge, inside the corners.
    static void ExpectCardAt(const Platform::Picture& shot, int x, int y) {
        const Platform::Pixel pixel = shot.At(x, y);
        // 0x2C is 44, so a red value from 41 to 47 passes.
        EXPECT_NEAR(pixel.r, 0x2C, 3);
        EXPECT_NEAR(pixel.g, 0x33, 3);
        EXPECT_NEAR(pixel.b, 0x50, 3);
    }
};

TEST_F(PopupScreenshotTest, DailyReward) {
    auto& popup = DailyRewardPopup::Create(canvas);
    popup.Setup(10);
    popup.Display([](bool) {});
    const Platform::Picture shot = Shoot("daily-reward.png");
    // The canvas centre is x 270 and the card reaches 230 to the left, so its edge is at 40 and
    // the probe at 46.
    ExpectCardAt(shot, 270 - 230 + 6, 480);
    EXPECT_LT(shot.At(10, 10).r, 0x1E) << "the game behind is dimmed";
}

TEST_F(PopupScreenshotTest, Privacy) {
    auto& popup = PrivacyPopup::Create(canvas);
    popup.Display(nullptr);
    const Platform::Picture shot = Shoot("privacy.png");
    ExpectCardAt(shot, 270 - 240 + 6, 480);
}

TEST_F(PopupScreenshotTest, SettingsAndFreeCoins) {
    auto& settings = Vantle::UI::SettingsPopup::Create(canvas);
    settings.Display(nullptr, nullptr);
    ExpectCardAt(Shoot("settings.png"), 270 - 220 + 6, 480);
    // Both popups share one canvas, so the first is dismissed before the second is shot.
    settings.Dismiss();
    auto& freeCoins = Vantle::UI::FreeCoinsPopup::Create(canvas);
    freeCoins.Setup(15);
    freeCoins.Display(nullptr);
    ExpectCardAt(Shoot("free-coins.png"), 270 - 230 + 6, 480);
}

}  // namespace

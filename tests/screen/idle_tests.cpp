// The game screen lets the engine idle again once what animated has gone: every popup and view
// opened and closed leaves no tween running and nothing for the idle loop to wake up for.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/engine.h"
#include "platform/sequences/tween_system.h"
#include "screen/game_fixture.h"
#include "ui/panels/end_game_view.h"
#include "ui/popups/action_popup.h"
#include "ui/popups/daily_reward_popup.h"
#include "ui/popups/free_coins_popup.h"
#include "ui/popups/hint_joker_button.h"
#include "ui/popups/hint_popup.h"
#include "ui/popups/privacy_popup.h"
#include "ui/popups/promote_hint_popup.h"
#include "ui/popups/rating_popup.h"
#include "ui/popups/reward_popup.h"
#include "ui/popups/settings_popup.h"

namespace {

using namespace ScreenTests;

class IdleTest : public GameTest {
protected:
    Platform::Engine& Engine() { return run->Host().GetEngine(); }
    bool Idle() { return !Engine().Tweens().IsAnimating() && Engine().SecondsUntilNextWork() == Infinity; }

    // Animations end in time, not in frames: coarse frames keep the test quick.
    void Settle(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.25) run->Host().StepFrame(0.25);
    }
    // Opens the popup as the screen does, lets it animate, closes it and lets it settle.
    template <class Open>
    void OpenAndClose(Vantle::UI::ActionPopup& popup, Open open) {
        open();
        Settle(3);
        popup.Dismiss();
        Settle(1);
    }

    static constexpr double Infinity = std::numeric_limits<double>::infinity();
};

TEST_F(IdleTest, EveryPopupAndViewClosedLeavesTheEngineIdle) {
    Launch();
    WaitForLevel();
    auto& screen = *Screen();
    screen.UnscheduleHintJokerHighlight();
    Settle(1);
    ASSERT_TRUE(Idle()) << "a level in play with nothing to do";

    Vantle::UI::ActionPopup* const plain[] = {screen.errorPopup, screen.tutoPopup, screen.whatsNewPopup, screen.ratingPopup};
    for (Vantle::UI::ActionPopup* popup : plain) {
        OpenAndClose(*popup, [popup] { popup->Display({}); });
    }
    OpenAndClose(*screen.hintPopup, [&] {
        screen.hintPopup->Setup(15);
        screen.hintPopup->Display({});
    });
    OpenAndClose(*screen.promoteHintPopup, [&] {
        screen.promoteHintPopup->Display(screen.hintJokerButton->GetTransform().Position(), {});
    });
    OpenAndClose(*screen.rewardPopup, [&] {
        screen.rewardPopup->Setup(40);
        screen.rewardPopup->Display({});
    });
    OpenAndClose(*screen.dailyRewardPopup, [&] {
        screen.dailyRewardPopup->Setup(10);
        screen.dailyRewardPopup->Display([](bool) {});
        screen.dailyRewardPopup->OnDoubleButtonDidClick();  // no video: the spinner turns
    });
    OpenAndClose(*screen.freeCoinsPopup, [&] {
        screen.freeCoinsPopup->Setup(15);
        screen.freeCoinsPopup->Display({});
        screen.freeCoinsPopup->OnRewardedVideoButtonClicked();  // no video: the spinner turns
    });
    OpenAndClose(*screen.settingsPopup, [&] { screen.settingsPopup->Display({}, {}); });
    OpenAndClose(*screen.privacyPopup, [&] { screen.privacyPopup->Display({}); });
    screen.endgameView->Display();
    Settle(3);
    screen.endgameView->Dismiss();
    Settle(1);

    EXPECT_FALSE(Engine().Tweens().IsAnimating());
    EXPECT_EQ(Engine().SecondsUntilNextWork(), Infinity);
}

}  // namespace

/*
 * Covers the hint button, the popup that sells a hint, the rank reward and the promotion that
 * points at the button. Wallet amounts and remote configuration are state outside these objects,
 * so tests write them before the call that reads them and compare relative values where a balance
 * may exist. The animated parts are checked by stepping a frame to start the tweens and then
 * advancing to known points of the motion.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/currency.h"
#include "game/data/player_wallet.h"
#include "platform/sequences/tween.h"
#include "platform/ui/canvas_group.h"
#include "popup_fixture.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"
#include "ui/popups/hint_joker_button.h"
#include "ui/popups/hint_popup.h"
#include "ui/popups/promote_hint_popup.h"
#include "ui/popups/reward_popup.h"

namespace {

using Korvane::Services::RemoteConfig;
using Vantle::Appendix::RemoteConfigKeys;
using Vantle::Data::Currency;
using Vantle::Data::PlayerWallet;
using Vantle::UI::HintJokerButton;
using Vantle::UI::HintPopup;
using Vantle::UI::PromoteHintPopup;
using Vantle::UI::RewardPopup;

class HintButtonTest : public PopupTests::PopupTest {
protected:
    // The button member already exists here, so this gives it its first frame before a test
    // touches it.
    HintButtonTest() { host.StepFrame(); }
    // Dereferences the search result directly, so the path must name an existing child.
    Platform::GameObject& Part(std::string_view path) { return *button.GetGameObject().FindChild(path); }
    float Scale() { return button.GetTransform().LocalScale().x; }

    HintJokerButton& button = HintJokerButton::Create(canvas);
};

TEST_F(HintButtonTest, ShowsThePriceWithoutFreeHintsAndTheStockWithThem) {
    // The stock decides which overlay shows. The price is 15 in both refreshes, so the change of
    // overlay comes from the wallet alone, and it appears after Refresh is called again.
    PlayerWallet::SetCurrency(0, Currency::HintJoker);
    button.Refresh(15);
    EXPECT_TRUE(Part("PriceOverlay").ActiveSelf());
    EXPECT_FALSE(Part("CounterOverlay").ActiveSelf());
    EXPECT_EQ(Utf8(Part("PriceOverlay/Price").GetComponent<Platform::UI::Label>()->Text()), "15");

    PlayerWallet::SetCurrency(2, Currency::HintJoker);
    button.Refresh(15);
    EXPECT_FALSE(Part("PriceOverlay").ActiveSelf());
    EXPECT_TRUE(Part("CounterOverlay").ActiveSelf());
    EXPECT_EQ(Utf8(Part("CounterOverlay/Count").GetComponent<Platform::UI::Label>()->Text()), "2");
}

TEST_F(HintButtonTest, SwitchingOffDisablesTheButtonAndDimsBothOverlays) {
    // Checks both overlays, although one may be hidden, because a later refresh can bring either
    // into view and it must already be dimmed.
    button.SetInteractable(false);
    EXPECT_FALSE(button.Interactable());
    for (const char* overlay : {"PriceOverlay", "CounterOverlay"}) {
        auto* group = Part(overlay).GetComponent<Platform::UI::CanvasGroup>();
        EXPECT_FALSE(group->Interactable()) << overlay;
        EXPECT_FLOAT_EQ(group->Alpha(), 0.5f) << overlay;
    }
    button.SetInteractable(true);
    EXPECT_TRUE(button.Interactable());
    EXPECT_FLOAT_EQ(Part("PriceOverlay").GetComponent<Platform::UI::CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(HintButtonTest, HighlightShinesOnceAndBumpsForwardAndBackFromTheRestScale) {
    button.Highlight();
    EXPECT_EQ(button.Shine().PlayCount(), 1);
    host.StepFrame();
    // The duration covers one direction: the peak of 1.15 comes after one, and the rest scale
    // returns after two.
    host.Advance(HintJokerButton::HighlightDuration);
    EXPECT_NEAR(Scale(), 1.15f, 0.01f);
    button.Highlight();  // a second call half way starts again from the rest scale
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    host.StepFrame();
    // Had the second highlight started from the enlarged scale, the button would settle above 1
    // here and grow with repeated calls.
    host.Advance(2 * HintJokerButton::HighlightDuration);
    EXPECT_NEAR(Scale(), 1.0f, 0.001f);
    EXPECT_EQ(button.Shine().PlayCount(), 2);
}

class HintPopupTest : public PopupTests::PopupTest {
protected:
    // The defaults are static and outlive the fixture, so they are emptied to keep the price of 25
    // from reaching later tests.
    ~HintPopupTest() override { RemoteConfig::SetDefaultsRemoteConfig({}); }
    HintPopup& popup = HintPopup::Create(canvas);
};

TEST_F(HintPopupTest, ThePriceComesFromRemoteConfigurationAndOnlyTheActionUsesAHint) {
    // The stored type is a 32-bit integer, matching the GetInt call that reads it back.
    RemoteConfig::SetDefaultsRemoteConfig({{std::string(RemoteConfigKeys::kLetterJokerPrice), std::int32_t{25}}});
    popup.Setup(RemoteConfig::GetInt(RemoteConfigKeys::kLetterJokerPrice));
    EXPECT_EQ(Utf8(popup.infoLabel->Text()), "A hint reveals one letter in every hidden answer. It costs 25 coins.");

    int used = 0;
    popup.Display([&] { ++used; });
    // Closing must not spend a hint. The popup is then displayed again with a new callback,
    // because the close has dropped the first.
    Tap(popup.GetGameObject(), "Card/CloseButton");
    EXPECT_EQ(used, 0);
    EXPECT_FALSE(popup.IsDisplay());
    popup.Display([&] { ++used; });
    Tap(popup.GetGameObject(), "Card/ActionButton");
    EXPECT_EQ(used, 1);
}

class RewardPopupTest : public PopupTests::PopupTest {
protected:
    RewardPopup& popup = RewardPopup::Create(canvas);
};

TEST_F(RewardPopupTest, ClaimingCreditsTheRewardAndRunsTheCallbackOnce) {
    // The credit is added to whatever the wallet holds, so the check uses the difference of 40.
    const std::int32_t before = PlayerWallet::GetAmount(Currency::Coin);
    popup.Setup(40);
    EXPECT_EQ(Utf8(popup.infoLabel->Text()), "You've completed a rank! Here are 40 coins.");
    int bursts = 0;
    popup.Display([&] { ++bursts; });
    Tap(popup.GetGameObject(), "Card/ActionButton");
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), before + 40);
    EXPECT_EQ(bursts, 1);
    EXPECT_FALSE(popup.IsDisplay());
    // The callback was released by the first claim, which is why the count stays at one.
    popup.Reward();  // a stray second claim credits again but has no callback left
    EXPECT_EQ(bursts, 1);
}

class PromoteHintTest : public PopupTests::PopupTest {
protected:
    PromoteHintPopup& popup = PromoteHintPopup::Create(canvas);
};

TEST_F(PromoteHintTest, PointsAnArrowBesideTheJokerAndAnimatesItIn) {
    popup.Display({100, 200, 0}, nullptr);
    EXPECT_EQ(popup.joker->GetTransform().Position(), (Platform::Vector3{100, 200, 0}));
    // The arrow is placed 80 units to the right of the joker at the same height: 100 + 80 = 180.
    // It begins transparent and at zero scale, so it cannot flash before its animation.
    EXPECT_EQ(popup.arrow->GetTransform().Position(), (Platform::Vector3{180, 200, 0}));
    EXPECT_FLOAT_EQ(popup.arrow->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(popup.arrow->GetTransform().LocalScale().x, 0.0f);
    host.StepFrame();
    host.Advance(0.5);
    EXPECT_FLOAT_EQ(popup.arrow->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup.joker->Alpha(), 1.0f);
    EXPECT_NEAR(popup.arrow->GetTransform().LocalScale().x, 1.0f, 0.001f);
    EXPECT_NEAR(popup.joker->GetTransform().LocalScale().x, 1.0f, 0.001f) << "the joker waits a second";
    // At 1.5 s in total, the joker has waited one second and grown for half a second, reaching its
    // peak of 1.2.
    host.Advance(1.0);
    EXPECT_NEAR(popup.joker->GetTransform().LocalScale().x, 1.2f, 0.01f);

    int seen = 0;
    // Displayed again while still open and with the joker enlarged. Without a reset to 1, the next
    // bounce would build on 1.2.
    popup.Display({100, 200, 0}, [&] { ++seen; });
    EXPECT_FLOAT_EQ(popup.joker->GetTransform().LocalScale().x, 1.0f) << "a new display starts over";
    popup.OnActionButtonClicked();
    EXPECT_EQ(seen, 1);
    // The bounce has no end of its own, so closing has to stop it; otherwise it would keep
    // changing a hidden object.
    EXPECT_FALSE(Platform::Tweens::IsTweening(&popup.joker->GetGameObject())) << "the endless bounce ends with the popup";
}

}  // namespace

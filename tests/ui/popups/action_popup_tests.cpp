/*
 * Covers the life of a popup that is shown with a callback, runs it from its action button and
 * then closes. The same popup object is displayed repeatedly, so the tests concentrate on which
 * callback is held at each moment and on when it is dropped. Some tests tap a button by its path
 * to include sound and haptics, while others call the click handler directly to isolate the
 * callback order.
 */
#include "ui/popups/action_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "popup_fixture.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/rating_popup.h"

namespace {

using Vantle::UI::ActionPopup;
using Vantle::UI::RatingPopup;
namespace MessagePopup = Vantle::UI::MessagePopup;
using Names = std::vector<std::string>;
using Vantle::Appendix::HapticType;
namespace Haptics = Vantle::Appendix::Haptics;

class ActionPopupTest : public PopupTests::PopupTest {
protected:
    // Initialised after the base fixture, so the canvas it is created on already exists. The
    // strings are localisation keys, apart from the first, which names the popup.
    ActionPopup& popup = MessagePopup::Create(canvas, {"ErrorPopup", "lbl.popup.error.title", "lbl.popup.error.msg", "btn.retry"});
    Platform::GameObject& Overlay() { return popup.GetGameObject(); }
};

TEST_F(ActionPopupTest, IsHiddenUntilDisplayedAndFadesInOverItsAppearDuration) {
    EXPECT_FALSE(popup.IsDisplay());
    EXPECT_FALSE(Overlay().ActiveSelf());
    popup.Display(nullptr);
    EXPECT_TRUE(popup.IsDisplay());
    EXPECT_TRUE(Overlay().ActiveSelf());
    auto* group = Overlay().GetComponent<Platform::UI::CanvasGroup>();
    // Display activates the object but leaves it transparent; the fade needs frames to run.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    host.StepFrame();
    // The wide band from 0.2 to 0.8 accepts different easing curves while still ruling out a jump
    // to either end.
    host.Advance(ActionPopup::AppearDuration / 2);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 0.8f);
    // Brings the total to one and a half durations, past the end of the fade.
    host.Advance(ActionPopup::AppearDuration);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(MessagePopup::BodyOf(popup).Text(), Korvane::Core::Localization::Localizer::String("lbl.popup.error.msg"));
}

TEST_F(ActionPopupTest, TheActionButtonGivesFeedbackRunsTheCallbackOnceAndCloses) {
    int runs = 0;
    popup.Display([&] { ++runs; });
    host.Advance(0.3);
    Tap(Overlay(), "Card/ActionButton");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(popup.IsDisplay());
    EXPECT_FALSE(Overlay().ActiveSelf());
    // Comparing the whole list also rules out a second click sound from the same tap.
    EXPECT_EQ(Platform::Audio::Played(), Names{"click"});
    EXPECT_EQ(Haptics::Played(), std::vector<HapticType>{HapticType::Selection});

    popup.Display(nullptr);  // no callback: the button just closes it
    popup.OnActionButtonClicked();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(popup.IsDisplay());
}

TEST_F(ActionPopupTest, DisplayingAgainReplacesTheCallbackAndDismissDropsIt) {
    std::vector<std::string> ran;
    popup.Display([&] { ran.push_back("first"); });
    // Displaying an open popup is allowed and overwrites the pending callback without running it.
    popup.Display([&] { ran.push_back("second"); });
    popup.OnActionButtonClicked();
    EXPECT_EQ(ran, Names{"second"});

    popup.Display([&] { ran.push_back("dropped"); });
    // Closes without running the callback. The next display passes none, so anything added to the
    // list would come from the dismissed one.
    popup.Dismiss();
    popup.Display(nullptr);
    popup.OnActionButtonClicked();
    EXPECT_EQ(ran, Names{"second"});
}

TEST_F(ActionPopupTest, ACallbackThatDisplaysThePopupAgainIsStillFollowedByTheClose) {
    int reopened = 0;
    // The inner display installs a new callback while the outer one is still running. The close
    // that follows hides the popup again and discards the inner callback, so it is never run.
    popup.Display([&] { popup.Display([&] { ++reopened; }); });
    popup.OnActionButtonClicked();
    // The base closes after the callback, as every display is closed by its action.
    EXPECT_FALSE(popup.IsDisplay());
    EXPECT_EQ(reopened, 0);
}

TEST_F(ActionPopupTest, APopupDesignedForOneDisplayIsDestroyedWhenItCloses) {
    popup.destroyWhenDismissing = true;
    // The Ref tests false once its object is gone. After the frame below, the popup reference is
    // dangling and must not be used, so the test reads just the Ref.
    Platform::Ref<ActionPopup> alive(&popup);
    popup.Display(nullptr);
    popup.OnActionButtonClicked();
    host.StepFrame();
    EXPECT_FALSE(alive);
}

class RatingPopupTest : public PopupTests::PopupTest {
protected:
    RatingPopup& popup = RatingPopup::Create(canvas);
};

TEST_F(RatingPopupTest, RateRunsTheCallbackAndLaterClosesWithoutIt) {
    int rated = 0;
    popup.Display([&] { ++rated; });
    // Declining gives the same click sound but must not count as a rating. The second display
    // shows that closing this way leaves the popup reusable.
    Tap(popup.GetGameObject(), "Card/CloseButton");
    EXPECT_EQ(rated, 0);
    EXPECT_FALSE(popup.IsDisplay());
    EXPECT_EQ(Platform::Audio::Played(), Names{"click"});

    popup.Display([&] { ++rated; });
    Tap(popup.GetGameObject(), "Card/ActionButton");
    EXPECT_EQ(rated, 1);
    EXPECT_FALSE(popup.IsDisplay());
}

}  // namespace

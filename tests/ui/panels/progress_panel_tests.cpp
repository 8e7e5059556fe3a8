/*
 * Checks the end-of-level panel along its timeline: it slides in, reports whether a reward is due,
 * runs the bar and counter, enables the next button and slides away again. Show starts a display
 * with callbacks that append to the journal, and At moves the clock to a time counted from that
 * start. The journal therefore proves the order of the callbacks as well as their number. Times
 * are checked just before and just after a step, so a changed duration in the panel shows up here.
 */
#include "ui/panels/progress_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "panels_fixture.h"
#include "platform/ui/display.h"
#include "ui/panels/progress_panel_design.h"
#include "ui/sound/haptics.h"

namespace {

using Platform::UI::RectOf;
using Vantle::Appendix::HapticType;
using Vantle::UI::ProgressPanel;
namespace Haptics = Vantle::Appendix::Haptics;

using Journal = std::vector<std::string>;

// Each test gets a freshly built panel and an empty journal.
class ProgressPanelTest : public PanelsTests::PanelsTest {
protected:
    ProgressPanelTest() : panel(Vantle::UI::ProgressPanelDesign::Build(canvas)) { host.StepFrame(); }

    // Shows the panel with callbacks that write into the journal.
    void Show(float earned, float before, float max, bool rating, int rank = 12) {
        // Display takes the rank first, then the points and the rating flag, then the callbacks
        // for reward, completion, vote and progress, in that order.
        panel.Display(
            rank, earned, before, max, rating, [this] { journal.push_back("reward"); },
            [this] { journal.push_back("completion"); },
            [this](bool like) { journal.push_back(like ? "vote:like" : "vote:dislike"); },
            [this](bool reward) { journal.push_back(reward ? "progress:reward" : "progress:none"); });
    }
    // Advances to `seconds` after the display started.
    void At(double seconds) {
        // Advances by the difference from the last time reached, so times must not go backwards,
        // and a test that shows the panel again must set elapsed to 0 to count from the new start.
        host.Advance(seconds - elapsed);
        elapsed = seconds;
    }
    float Y(Platform::GameObject& object) { return RectOf(object).AnchoredPosition().y; }
    bool ButtonUsable() { return panel.nextButton->Interactable(); }
    std::u16string Counter() { return panel.progressBar->counterLabel->Text(); }

    ProgressPanel& panel;
    Journal journal;
    double elapsed = 0;
};

TEST_F(ProgressPanelTest, IdleThePanelWaitsBelowTheScreenWithItsOverlayOff) {
    EXPECT_FALSE(panel.overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(panel.panel->AnchoredPosition().y, -420);
    EXPECT_FALSE(ButtonUsable());
}

// 90 + 15 = 105 passes the limit of 100, so the bar and counter stop at 100. The progress callback
// comes at about 1.2 s; the reward callback follows at about 1.5 s, when the button also becomes
// usable.
TEST_F(ProgressPanelTest, ARankCompletedFillsTheBarToItsMaximumAndFliesTheRewardOff) {
    Show(15, 90, 100, false);
    EXPECT_TRUE(panel.overlay->ActiveSelf());
    EXPECT_EQ(panel.levelLabel->Text(), u"Level 12");
    EXPECT_EQ(Counter(), u"90");
    At(1.19);
    EXPECT_TRUE(journal.empty());
    At(1.21);
    EXPECT_EQ(journal, Journal{"progress:reward"});
    EXPECT_FALSE(ButtonUsable());
    At(1.49);
    EXPECT_EQ(journal, Journal{"progress:reward"});
    At(1.51);
    EXPECT_EQ(journal, (Journal{"progress:reward", "reward"}));
    EXPECT_TRUE(ButtonUsable());
    EXPECT_FLOAT_EQ(panel.rewardIcon->Alpha(), 0);
    At(2.3);
    EXPECT_EQ(Counter(), u"100");
    EXPECT_NEAR(panel.progressBar->ShownValue(0, 100), 100, 0.01f);
}

// 85 + 15 reaches 100 exactly and earns the reward, while 85 + 14.5 = 99.5 does not, although the
// counter shows 100 for both. The decision thus uses the exact points, not the rounded ones. In
// the last case 30 is capped at 20.5 and shown as 20, so halves round to the even number.
TEST_F(ProgressPanelTest, TheRewardIsDueFromTheRanksLimitOn) {
    struct Case {
        float earned, before, max;
        bool reward;
        std::u16string counter;
    };
    // A rank of no points (a bad record) is complete at once rather than dividing by zero.
    for (const Case& c : {Case{15, 85, 100, true, u"100"}, Case{14.5f, 85, 100, false, u"100"},
                          Case{0, 0, 0, true, u"0"}, Case{30, 0, 20.5f, true, u"20"}}) {
        journal.clear();
        // The same panel is shown again for the next case, so the clock starts over with it.
        elapsed = 0;
        Show(c.earned, c.before, c.max, false);
        At(2.6);
        EXPECT_EQ(journal, c.reward ? (Journal{"progress:reward", "reward"}) : Journal{"progress:none"}) << c.max;
        EXPECT_EQ(Counter(), c.counter) << c.earned;
        EXPECT_TRUE(ButtonUsable());
    }
}

// 40 + 15 = 55 stays below 100. With the rating question the run starts later: the counter still
// reads 40 at 1.5 s, and the button waits until about 2.2 s. The reward icon stays fully visible
// because nothing was won.
TEST_F(ProgressPanelTest, PointsShortOfTheRankRunTheBarWithoutReward) {
    Show(15, 40, 100, true);
    At(1.5);
    EXPECT_EQ(Counter(), u"40");
    At(2.19);
    EXPECT_FALSE(ButtonUsable());
    At(2.21);
    EXPECT_TRUE(ButtonUsable());
    EXPECT_EQ(journal, Journal{"progress:none"});
    At(2.6);
    EXPECT_EQ(Counter(), u"46");
    At(3.3);
    EXPECT_EQ(Counter(), u"55");
    EXPECT_FLOAT_EQ(panel.rewardIcon->Alpha(), 1);
    EXPECT_EQ(journal, Journal{"progress:none"});
}

TEST_F(ProgressPanelTest, TheRatingQuestionMovesTheRowsToTheirOtherPlaces) {
    struct Case {
        bool rating;
        float label, button, bar;
    };
    // Without the question first, then with it on the same panel, so the second display also has
    // to move the rows away from where the first left them. The reward icon ends at 40 in both
    // cases.
    for (const Case& c : {Case{false, -20, 20, 0}, Case{true, -5, 10, 45}}) {
        elapsed = 0;
        Show(10, 20, 100, c.rating);
        EXPECT_EQ(panel.rateLevelPanel->GetGameObject().ActiveSelf(), c.rating);
        At(3.5);
        EXPECT_NEAR(Y(panel.levelLabel->GetGameObject()), c.label, 0.01f) << c.rating;
        EXPECT_NEAR(Y(panel.nextButton->GetGameObject()), c.button, 0.01f) << c.rating;
        EXPECT_NEAR(Y(panel.progressBar->GetGameObject()), c.bar, 0.01f) << c.rating;
        EXPECT_NEAR(Y(panel.rewardIcon->GetGameObject()), 40, 0.01f) << c.rating;
        EXPECT_NEAR(panel.panel->AnchoredPosition().y, 0, 0.01f) << c.rating;
        if (c.rating) {
            EXPECT_NEAR(Y(panel.rateLevelPanel->GetGameObject()), 86, 0.01f);
        }
    }
}

// A vote hides both buttons, which leaves nothing to vote with a second time; the next display
// brings back the question and the buttons.
TEST_F(ProgressPanelTest, AVoteIsPassedOnOnceAndThanksThePlayerUntilTheNextDisplay) {
    Show(10, 20, 100, true);
    At(1.3);
    auto& rating = *panel.rateLevelPanel.Get();
    EXPECT_EQ(rating.label->Text(), u"Did you enjoy this level?");
    rating.upButton->onClick.Invoke();
    // The progress callback is not in the journal yet at 1.3 s because the rating question delays
    // it.
    EXPECT_EQ(journal, Journal{"vote:like"});
    EXPECT_EQ(rating.label->Text(), u"Thanks for your feedback!");
    EXPECT_FALSE(rating.upButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rating.downButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Platform::Audio::Played(), Journal{"click"});
    EXPECT_EQ(Haptics::Played(), std::vector<HapticType>{HapticType::Selection});

    journal.clear();
    elapsed = 0;
    Show(10, 20, 100, true);
    At(0.8);
    EXPECT_EQ(rating.label->Text(), u"Did you enjoy this level?");
    EXPECT_TRUE(rating.downButton->GetGameObject().ActiveSelf());
    rating.downButton->onClick.Invoke();
    EXPECT_EQ(journal, Journal{"vote:dislike"});
}

TEST_F(ProgressPanelTest, TheNextButtonSlidesThePanelAwayOnceThenCompletes) {
    auto display = Platform::UI::Display::CreateOffscreen(host.GetEngine());
    ASSERT_NE(display, nullptr);
    Show(10, 20, 100, false);
    At(0.9);
    // The button is not usable yet at 0.9 s, so this click does nothing, not even a sound.
    panel.OnButtonDidClick();
    EXPECT_TRUE(Platform::Audio::Played().empty());

    At(1.3);
    const auto corners = RectOf(panel.nextButton->GetGameObject()).GetWorldCorners();
    // The midpoint of two opposite corners is the button's centre, where the finger goes down and
    // up.
    const Platform::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    display->PointerDown(centre);
    display->PointerUp(centre);
    host.StepFrame();
    // StepFrame moved the clock by one frame of 1/60 s outside At, so elapsed is corrected by
    // hand.
    elapsed += 1.0 / 60;
    EXPECT_EQ(Platform::Audio::Played(), Journal{"click"});
    EXPECT_FALSE(ButtonUsable());
    // A second click during the slide is ignored: the end of the test still finds one click sound
    // and one completion.
    panel.OnButtonDidClick();
    // The slide out takes about 0.4 s, and the overlay stays active until it has ended.
    At(1.3 + 0.39);
    EXPECT_TRUE(panel.overlay->ActiveSelf());
    At(1.3 + 0.42);
    EXPECT_FALSE(panel.overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(panel.panel->AnchoredPosition().y, -420);
    EXPECT_EQ(journal, (Journal{"progress:none", "completion"}));
    EXPECT_EQ(Platform::Audio::Played(), Journal{"click"});
}

// The first display would have earned a reward (60 + 50 = 110), but it is replaced at 1.0 s,
// before its callbacks are due. Only the second one reports: 10 + 5 = 15 of 100, so none.
TEST_F(ProgressPanelTest, ANewDisplayCancelsTheRunningOneAndItsCallbacks) {
    Show(50, 60, 100, false);
    At(1.0);
    journal.clear();
    // The completion and vote callbacks are left empty here, which Display accepts.
    panel.Display(
        13, 5, 10, 100, false, [this] { journal.push_back("second:reward"); }, {}, {},
        [this](bool reward) { journal.push_back(reward ? "second:reward-due" : "second:none"); });
    EXPECT_EQ(Counter(), u"10");
    // elapsed was not reset, so this is 3 s after the second display began.
    At(4.0);
    EXPECT_EQ(journal, Journal{"second:none"});
    EXPECT_EQ(panel.levelLabel->Text(), u"Level 13");
}

TEST_F(ProgressPanelTest, ScreenshotAtTheEndOfALevel) {
    auto display = Platform::UI::Display::CreateOffscreen(host.GetEngine());
    ASSERT_NE(display, nullptr);
    display->SetBackground({0x1E / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1});
    Show(15, 40, 100, true, 7);
    // By now the rows and the counter have come to rest, as the tests above show, so the picture
    // is steady.
    At(3.5);
    std::filesystem::create_directories("screenshots");
    // The path is relative to the working directory, where the folder has just been created.
    ASSERT_TRUE(display->SaveScreenshot("screenshots/progress-panel.png"));
    const Platform::Picture shot = display->Capture();
    // The button's blue sits near the bottom, centred; the card's colour at its middle.
    const Platform::Pixel button = shot.At(270, 960 - 52);
    EXPECT_GT(button.b, 200);
    const Platform::Pixel card = shot.At(40, 960 - 300);
    // The tolerance of 8 accepts red from 36 to 52. The display's background has 0x1E = 30, so it
    // would not pass for the card.
    EXPECT_NEAR(card.r, 0x2C, 8);
}

}  // namespace

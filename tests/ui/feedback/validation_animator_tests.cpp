/*
 * Checks the timing, sounds, haptics and callbacks of the feedback that follows a guess. The
 * fixture builds the widgets the animator works with, and Animate starts a feedback whose
 * callbacks write into one journal. Time then moves either in jumps through At or frame by frame
 * through ExpectOnTime, and both keep the same running clock. Steps are recognised by what the
 * widgets show, so opacities and positions stand for the progress of the sequence. Frames stepped
 * by hand must be added to that clock, or later times are off.
 */
#include "ui/feedback/validation_animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/localisation/localizer.h"
#include "platform/media/audio.h"
#include "platform/host/headless_host.h"
#include "platform/store/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui/answers/answers_design.h"
#include "ui/feedback/feedback_design.h"
#include "ui/sound/haptics.h"

namespace {

using Platform::Audio::Played;
using Vantle::Appendix::HapticType;
using Vantle::Data::ValidationFeedback;
using namespace Vantle::UI;
namespace Haptics = Vantle::Appendix::Haptics;

using Journal = std::vector<std::string>;
using Felt = std::vector<HapticType>;

// A step of a feedback and the moment it begins, told by what shows on screen then.
struct Moment {
    // Names the step in the failure message.
    const char* step;
    // In seconds since the first Animate.
    double start;
    // Asked once per frame until it first returns true. It may therefore keep state between calls,
    // such as an earlier position or opacity.
    std::function<bool()> begun;
};

// The game screen's widgets as the feedback needs them: the card with its picture at the top, the
// answer list below it, the input field, the coin counter and the overlays.
class ValidationAnimatorTest : public ::testing::Test {
protected:
    ValidationAnimatorTest() {
        // A store in memory, installed before the widgets are built, keeps the tests from reading
        // or changing saved preferences.
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        Korvane::Core::Localization::Localizer::Shared().LoadLocale("en");
        Platform::Audio::UseRecordingOnly();
        host.StepFrame();
        Platform::GameObject& cardObject = Platform::UI::CreateUIObject("CardPlace", canvas);
        card = &Platform::UI::RectOf(cardObject);
        card->SetSizeDelta({460, 300});
        card->SetAnchoredPosition({0, 280});
        Platform::GameObject& pictureObject = Platform::UI::CreateUIObject("Picture", cardObject);
        picture = &Platform::UI::RectOf(pictureObject);
        picture->SetSizeDelta({460, 220});
        list = &AnswersDesign::BuildAnswerList(canvas, {0, -40}, {460, 320});
        textfield = &AnswersDesign::BuildInputTextfield(canvas, {0, -260}, {460, 60});
        CurrencyCounter& counter = CurrencyCounter::Create(canvas);
        CoinsAnimator& coins = CoinsAnimator::Create(canvas, counter);
        AnswerAnimator& pill = AnswersDesign::BuildAnswerAnimator(canvas);
        HighlightAnimator& highlight = AnswersDesign::BuildHighlightAnimator(canvas);
        // The builder takes the parts by reference, so the card, picture, list, text field, coins,
        // pill and highlight have to be created before this line.
        animator = &FeedbackDesign::Build(canvas, {pill, highlight, *list, *textfield, coins, counter, *card, *picture});
        host.StepFrame();
        // Sounds and haptics from the set-up are dropped here and below, so the tests can compare
        // the complete lists.
        Platform::Audio::ClearPlayed();
        Haptics::SetHapticsEnabled(true);
        Haptics::SetRecording(true);
        Haptics::ClearPlayed();
    }
    // Replaces the store with an empty one, so that nothing saved here reaches the next test.
    ~ValidationAnimatorTest() override { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }

    // Both callbacks write into the same journal under the given name, which shows their order and
    // which feedback they belong to. The name is captured by copy because they run after this
    // method has returned.
    void Animate(ValidationFeedback feedback, std::u16string answer, int rank, int coins, bool last = false,
                 std::string name = "first") {
        animator->Animate(
            feedback, answer, rank, coins, last, [this, name] { done.push_back(name + ":done"); },
            [this, name] { done.push_back(name + ":coins"); });
    }
    // Advances to `seconds` after the first Animate.
    void At(double seconds) {
        // Takes a time on the running clock, not a step: At(1.6) followed by At(4) advances 2.4
        // seconds. The time must not lie before `elapsed`.
        host.Advance(seconds - elapsed);
        elapsed = seconds;
    }

    // Steps frame by frame until the last moment has come, and expects each to begin in the
    // first frame at or after its time.
    void ExpectOnTime(const std::vector<Moment>& moments) {
        // -1 means not seen yet. A step that never comes keeps it and fails the lower bound below.
        std::vector<double> seen(moments.size(), -1);
        // The last entry decides how long to run, so the moments must be listed by start time. The
        // two extra frames leave room for a late step to be seen and reported.
        while (elapsed < moments.back().start + 2 * Frame) {
            host.StepFrame(Frame);
            elapsed += Frame;
            for (std::size_t i = 0; i < moments.size(); ++i) {
                // The time is stored at the first success and the condition is not called again,
                // so a state that passes later does no harm.
                if (seen[i] < 0 && moments[i].begun()) seen[i] = elapsed;
            }
        }
        for (std::size_t i = 0; i < moments.size(); ++i) {
            // A step that starts at 0.4 is accepted from 0.4 to about 0.417. The small margin
            // absorbs the rounding that builds up from adding 1/60 again and again.
            EXPECT_GE(seen[i], moments[i].start - 1e-6) << moments[i].step << ": seen at " << seen[i];
            EXPECT_LE(seen[i], moments[i].start + Frame + 1e-6) << moments[i].step << ": seen at " << seen[i];
        }
    }

    float TitleOpacity() const { return animator->titleAnimator->GetComponent<Platform::UI::CanvasGroup>()->Alpha(); }
    float PillOpacity() const { return animator->answerAnimator->GetComponent<Platform::UI::CanvasGroup>()->Alpha(); }
    Platform::Vector3 PillPosition() const { return animator->answerAnimator->GetTransform().Position(); }
    // Whether the pill has left where it was first seen (it pops up in place, then flies).
    std::function<bool()> PillLeaves() const {
        // The first call only records the position, so it has to come while the pill is still in
        // place. The position lives in the lambda, so each call of PillLeaves starts afresh.
        return [this, first = std::optional<Platform::Vector3>()]() mutable {
            if (!first) first = PillPosition();
            return !(PillPosition() == *first);
        };
    }
    bool CoinsShown() const {
        // One coin with any opacity is enough; it says nothing of how many are in flight.
        for (auto* coin : animator->coinsAnimator->GetGameObject().GetComponentsInChildren<Platform::UI::CanvasGroup>()) {
            if (coin->Alpha() > 0) return true;
        }
        return false;
    }

    // One frame of a 60 Hz display.
    static constexpr double Frame = 1.0 / 60;

    Platform::HeadlessHost host;
    Platform::GameObject& canvas = Platform::UI::CreateCanvas();
    Platform::UI::RectTransform* card = nullptr;
    Platform::UI::RectTransform* picture = nullptr;
    AnswerList* list = nullptr;
    InputTextfield* textfield = nullptr;
    ValidationAnimator* animator = nullptr;
    Journal done;
    // Seconds since the first Animate. A second Animate does not reset it.
    double elapsed = 0;
};

TEST_F(ValidationAnimatorTest, AWrongGuessBurstsAtThePictureInACloud) {
    Animate(ValidationFeedback::Invalid, u"chair", 0, 0);
    EXPECT_TRUE(animator->AnimationIsRunning());
    // 1.092 falls between two frames: frame 65 is at 1.083 and frame 66 at 1.1, so the end is
    // expected at 1.1, inside the window that closes at about 1.109.
    ExpectOnTime({
        {"the guess flies to the picture", 0.4, PillLeaves()},
        {"the picture's bubble grows", 0.8, [this] { return animator->bubbleAnimator->bubbleCanvas->Alpha() > 0; }},
        {"the bubble bursts, sounds and ends the feedback", 1.092, [this] { return !done.empty(); }},
    });
    EXPECT_EQ(Played(), Journal{"invalid-answer"});
    EXPECT_EQ(Haptics::Played(), Felt{HapticType::Failure});
    EXPECT_EQ(done, Journal{"first:done"});
    EXPECT_FALSE(animator->AnimationIsRunning());
    // The cloud outlives the feedback: the callback has come and the animation no longer counts as
    // running, yet particles remain.
    EXPECT_TRUE(animator->cloudEffect->IsAlive());
    EXPECT_EQ(animator->answerAnimator->label->Text(), u"CHAIR");
}

TEST_F(ValidationAnimatorTest, ADuplicatedGuessPulsesOverItsCell) {
    Animate(ValidationFeedback::Redundant, u"table", 3, 0);
    // Sound and haptic are already there before any frame is stepped, so Animate itself triggers
    // them.
    EXPECT_EQ(Played(), Journal{"redundant-answer"});
    EXPECT_EQ(Haptics::Played(), Felt{HapticType::Warning});
    host.StepFrame(Frame);
    // Keeps the clock in step with the frame stepped by hand; otherwise the pulse's end would be
    // measured one frame early.
    elapsed += Frame;
    const Platform::Vector3 cell = list->GetCellPosition(3);
    EXPECT_EQ(animator->highlightAnimator->label->Text(), u"TABLE");
    const Platform::Vector3 at = animator->highlightAnimator->GetTransform().Position();
    EXPECT_NEAR(at.y, cell.y, 20);
    ExpectOnTime({{"the pulse ends the feedback", 0.8, [this] { return !done.empty(); }}});
    EXPECT_EQ(done, Journal{"first:done"});
    EXPECT_FALSE(animator->AnimationIsRunning());
}

TEST_F(ValidationAnimatorTest, ARightGuessSoundsThrowsItsCoinsAndUnfoldsOverItsCell) {
    Animate(ValidationFeedback::Valid, u"spoon", 2, 3);
    // Lives outside the condition that updates it and holds the highest opacity the title has
    // reached.
    float titleSeen = 0;
    ExpectOnTime({
        {"the guess flies to the picture", 0.4, PillLeaves()},
        {"the bubble bursts with the sound", 0.8, [] { return !Played().empty(); }},
        {"the title grows in", 1.15, [this] { return TitleOpacity() > 0; }},
        {"the coins leave the bubble", 1.65, [this] { return CoinsShown(); }},
        {"the coins land", 2.05, [this] { return done == Journal{"first:coins"}; }},
        {"the title leaves", 2.33,
         [this, &titleSeen] {
             // The title is also partly transparent while it grows in. Requiring that it has been
             // at full opacity first keeps that phase, from 1.15 on, from passing for its
             // departure.
             titleSeen = std::max(titleSeen, TitleOpacity());
             return titleSeen == 1 && TitleOpacity() < 1;
         }},
        {"the empty pill flies to its cell", 2.55,
         [this, hidden = false]() mutable {
             // The pill is visible during its first flight too. Only after it has been seen at
             // zero opacity does a visible pill count as the second flight.
             hidden = hidden || PillOpacity() == 0;
             return hidden && PillOpacity() > 0;
         }},
        {"the pill unfolds over its cell", 2.95,
         [] {
             // The haptics before this one are a success and medium impacts, so a soft impact in
             // last place marks the unfolding.
             const Felt felt = Haptics::Played();
             return !felt.empty() && felt.back() == HapticType::SoftImpact;
         }},
        {"the feedback ends", 3.35, [this] { return done.size() == 2; }},
    });
    EXPECT_EQ(Played(), (Journal{"valid-answer", "coins"}));
    EXPECT_NE(animator->titleAnimator->title->Text(), u"");
    EXPECT_FLOAT_EQ(animator->titleAnimator->Spacing(), TitleAnimator::ValidSpacing);
    EXPECT_EQ(done, (Journal{"first:coins", "first:done"}));
    // Three coins were paid, and three medium impacts are expected between the success at the
    // burst and the soft impact at the unfolding.
    EXPECT_EQ(Haptics::Played(), (Felt{HapticType::Success, HapticType::MediumImpact, HapticType::MediumImpact,
                                       HapticType::MediumImpact, HapticType::SoftImpact}));
    EXPECT_FALSE(animator->AnimationIsRunning());
}

TEST_F(ValidationAnimatorTest, TheLastAnswerShowsTheSuccessTitleAndAFreeAnswerThrowsNoCoin) {
    Animate(ValidationFeedback::Valid, u"fork", 7, 0, true);
    At(1.6);
    EXPECT_EQ(animator->titleAnimator->title->Text(), u"Level complete!");
    EXPECT_FLOAT_EQ(animator->titleAnimator->Spacing(), TitleAnimator::SuccessSpacing);
    // Well past 3.35, where the ordinary sequence ends, so a coin sound or coin callback would
    // have shown up by now.
    At(4);
    EXPECT_EQ(Played(), Journal{"valid-answer"});
    EXPECT_EQ(done, Journal{"first:done"});
}

TEST_F(ValidationAnimatorTest, ANewGuessCutsTheRunningFeedbackShortCoinsInFlightIncluded) {
    Animate(ValidationFeedback::Valid, u"spoon", 2, 3);
    // Between 1.65, when the coins leave, and 2.05, when they land.
    At(1.8);
    ASSERT_TRUE(CoinsShown()) << "the coins are on their way to the counter";
    EXPECT_TRUE(animator->AnimationIsRunning());
    Animate(ValidationFeedback::Invalid, u"chair", 0, 0, false, "second");
    // Checked without stepping a frame: the new Animate must clear the title, the bubble and the
    // coins at once.
    EXPECT_FLOAT_EQ(TitleOpacity(), 0);
    EXPECT_FLOAT_EQ(animator->bubbleAnimator->bubbleCanvas->Alpha(), 0);
    EXPECT_FALSE(CoinsShown()) << "the coins in flight vanish";
    // The clock still counts from the first Animate, so the second feedback's end at 1.092 is
    // added to 1.8, plus one frame of margin.
    At(1.8 + 1.092 + Frame);
    EXPECT_EQ(done, Journal{"second:done"});
    // Later than the coins' landing at 2.05 and the first feedback's end at 3.35, so a callback
    // that had survived would be in the journal.
    At(6);
    EXPECT_EQ(done, Journal{"second:done"}) << "neither the coins' landing nor the first feedback's end comes";
    // The medium impacts of landing coins are missing, as is the soft impact: the first feedback
    // got no further than its burst.
    EXPECT_EQ(Haptics::Played(), (Felt{HapticType::Success, HapticType::Failure}));
    EXPECT_FALSE(CoinsShown());
    EXPECT_FALSE(animator->AnimationIsRunning());
}

TEST_F(ValidationAnimatorTest, TheCompletionThrowsConfettiAndAnswersAtOnce) {
    int completed = 0;
    animator->AnimateCompletion([&] { ++completed; });
    // The callback runs inside AnimateCompletion, before any frame, so callers must be ready for
    // it while the call is still in progress.
    EXPECT_EQ(completed, 1);
    host.StepFrame();
    for (auto* confetti : animator->confettiEffect->GetGameObject().GetComponentsInChildren<Platform::ParticleSystem>()) {
        EXPECT_TRUE(confetti->IsAlive());
    }
}

}  // namespace

#include "ui/feedback/validation_animator.h"

#include <gtest/gtest.h>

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

// The game screen's widgets as the feedback needs them: the card with its picture at the top, the
// answer list below it, the input field, the coin counter and the overlays.
class ValidationAnimatorTest : public ::testing::Test {
protected:
    ValidationAnimatorTest() {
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
        animator = &FeedbackDesign::Build(canvas, {pill, highlight, *list, *textfield, coins, counter, *card, *picture});
        host.StepFrame();
        Platform::Audio::ClearPlayed();
        Haptics::SetHapticsEnabled(true);
        Haptics::SetRecording(true);
        Haptics::ClearPlayed();
    }
    ~ValidationAnimatorTest() override { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }

    void Animate(ValidationFeedback feedback, std::u16string answer, int rank, int coins, bool last = false,
                 std::string name = "first") {
        animator->Animate(
            feedback, answer, rank, coins, last, [this, name] { done.push_back(name + ":done"); },
            [this, name] { done.push_back(name + ":coins"); });
    }
    // Advances to `seconds` after the first Animate.
    void At(double seconds) {
        host.Advance(seconds - elapsed);
        elapsed = seconds;
    }

    Platform::HeadlessHost host;
    Platform::GameObject& canvas = Platform::UI::CreateCanvas();
    Platform::UI::RectTransform* card = nullptr;
    Platform::UI::RectTransform* picture = nullptr;
    AnswerList* list = nullptr;
    InputTextfield* textfield = nullptr;
    ValidationAnimator* animator = nullptr;
    Journal done;
    double elapsed = 0;
};

// Feedback is chained from tween to tween, each first stepped a frame after it starts: a step
// may come a few frames after its nominal time.
constexpr double Slack = 0.1;

TEST_F(ValidationAnimatorTest, AWrongGuessBurstsAtThePictureInACloud) {
    Animate(ValidationFeedback::Invalid, u"chair", 0, 0);
    EXPECT_TRUE(animator->AnimationIsRunning());
    At(1.09 - 0.05);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(done.empty());
    At(1.09 + Slack);
    EXPECT_EQ(Played(), Journal{"invalid-answer"});
    EXPECT_EQ(Haptics::Played(), Felt{HapticType::Failure});
    EXPECT_EQ(done, Journal{"first:done"});
    EXPECT_FALSE(animator->AnimationIsRunning());
    EXPECT_TRUE(animator->cloudEffect->IsAlive());
    EXPECT_EQ(animator->answerAnimator->label->Text(), u"CHAIR");
}

TEST_F(ValidationAnimatorTest, ADuplicatedGuessPulsesOverItsCell) {
    Animate(ValidationFeedback::Redundant, u"table", 3, 0);
    EXPECT_EQ(Played(), Journal{"redundant-answer"});
    EXPECT_EQ(Haptics::Played(), Felt{HapticType::Warning});
    host.StepFrame();
    elapsed += 1.0 / 60;
    const Platform::Vector3 cell = list->GetCellPosition(3);
    EXPECT_EQ(animator->highlightAnimator->label->Text(), u"TABLE");
    const Platform::Vector3 at = animator->highlightAnimator->GetTransform().Position();
    EXPECT_NEAR(at.y, cell.y, 20);
    At(0.75);
    EXPECT_TRUE(done.empty());
    At(0.8 + Slack);
    EXPECT_EQ(done, Journal{"first:done"});
    EXPECT_FALSE(animator->AnimationIsRunning());
}

TEST_F(ValidationAnimatorTest, ARightGuessSoundsThrowsItsCoinsAndUnfoldsOverItsCell) {
    Animate(ValidationFeedback::Valid, u"spoon", 2, 3);
    At(0.75);
    EXPECT_TRUE(Played().empty());
    At(0.8 + Slack);
    EXPECT_EQ(Played(), (Journal{"valid-answer", "coins"}));
    EXPECT_EQ(Haptics::Played(), Felt{HapticType::Success});
    At(1.6);
    EXPECT_NE(animator->titleAnimator->title->Text(), u"");
    EXPECT_FLOAT_EQ(animator->titleAnimator->Spacing(), TitleAnimator::ValidSpacing);
    At(2.05 + Slack);
    EXPECT_EQ(done, Journal{"first:coins"});
    At(3.3);
    EXPECT_EQ(done, Journal{"first:coins"});
    At(3.35 + Slack);
    EXPECT_EQ(done, (Journal{"first:coins", "first:done"}));
    EXPECT_EQ(Haptics::Played(), (Felt{HapticType::Success, HapticType::MediumImpact, HapticType::MediumImpact,
                                       HapticType::MediumImpact, HapticType::SoftImpact}));
    EXPECT_FALSE(animator->AnimationIsRunning());
}

TEST_F(ValidationAnimatorTest, TheLastAnswerShowsTheSuccessTitleAndAFreeAnswerThrowsNoCoin) {
    Animate(ValidationFeedback::Valid, u"fork", 7, 0, true);
    At(1.6);
    EXPECT_EQ(animator->titleAnimator->title->Text(), u"Level complete!");
    EXPECT_FLOAT_EQ(animator->titleAnimator->Spacing(), TitleAnimator::SuccessSpacing);
    At(4);
    EXPECT_EQ(Played(), Journal{"valid-answer"});
    EXPECT_EQ(done, Journal{"first:done"});
}

TEST_F(ValidationAnimatorTest, ANewGuessCutsTheRunningFeedbackShort) {
    Animate(ValidationFeedback::Valid, u"spoon", 2, 3);
    At(1.3);
    EXPECT_TRUE(animator->AnimationIsRunning());
    Animate(ValidationFeedback::Invalid, u"chair", 0, 0, false, "second");
    EXPECT_FLOAT_EQ(animator->titleAnimator->GetComponent<Platform::UI::CanvasGroup>()->Alpha(), 0);
    EXPECT_FLOAT_EQ(animator->bubbleAnimator->bubbleCanvas->Alpha(), 0);
    At(1.3 + 1.09 + Slack);
    EXPECT_EQ(done, Journal{"second:done"});
    At(6);
    EXPECT_EQ(done, Journal{"second:done"});
    EXPECT_EQ(Haptics::Played(), (Felt{HapticType::Success, HapticType::Failure}));
    EXPECT_FALSE(animator->AnimationIsRunning());
}

TEST_F(ValidationAnimatorTest, TheCompletionThrowsConfettiAndAnswersAtOnce) {
    int completed = 0;
    animator->AnimateCompletion([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    host.StepFrame();
    for (auto* confetti : animator->confettiEffect->GetGameObject().GetComponentsInChildren<Platform::ParticleSystem>()) {
        EXPECT_TRUE(confetti->IsAlive());
    }
}

}  // namespace

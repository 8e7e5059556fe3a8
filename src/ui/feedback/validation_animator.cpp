/*
 * Plays the feedback for a guess as a chain of timed steps spread over the overlay animators.
 * Animate resets everything, then starts one chain chosen by the outcome; an overlay calls the
 * next step when its own part ends, and Finish closes the chain. Each reset raises _sequence, and
 * a wrapped step carries the number it was made under, so steps left over from a chain that was
 * cut do nothing. A chain that lacks an overlay it depends on finishes early, so the caller still
 * hears back.
 */
#include "ui/feedback/validation_animator.h"

#include <memory>
#include <utility>

#include "framework/localisation/localizer.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace Vantle::UI {

namespace {

using Appendix::HapticType;
using Appendix::SoundFX;
using Appendix::SoundManager;
namespace Haptics = Appendix::Haptics;
using Vantle::Data::ValidationFeedback;

// The common length handed to the pops, flights, reveals and pulses, so changing it rescales whole
// chains. The two delays below count from the burst of a right guess.
constexpr float StepDuration = 0.4f;
constexpr float CoinsDelay = 0.85f;
constexpr float TitleDelay = 0.35f;
constexpr float TitlePause = 1.0f;

void PlayWithChildren(Platform::ParticleSystem* effect) {
    if (effect == nullptr) return;
    for (Platform::ParticleSystem* system : effect->GetGameObject().GetComponentsInChildren<Platform::ParticleSystem>()) {
        system->Play();
    }
}

}  // namespace

void ValidationAnimator::Start() { Prepare(); }

// The number is copied when the step is wrapped and compared when it fires: a step wrapped under 4
// does nothing once Prepare has moved the count to 5. An empty callback may be wrapped too.
ValidationAnimator::Callback ValidationAnimator::Step(std::function<void()> step) {
    return [this, sequence = _sequence, next = std::move(step)] {
        if (sequence == _sequence && next) next();
    };
}

void ValidationAnimator::Finish(const Callback& onComplete) {
    if (onComplete) onComplete();
    _animationIsRunning = false;
}

void ValidationAnimator::Prepare() {
    // Counting up comes first, so a step fired while the overlays reset is already stale.
    ++_sequence;
    if (auto* coins = coinsAnimator.Get()) coins->Prepare();
    if (auto* title = titleAnimator.Get()) title->Prepare();
    if (auto* pill = answerAnimator.Get()) pill->Prepare();
    if (auto* bubble = bubbleAnimator.Get()) bubble->Prepare();
    if (auto* highlight = highlightAnimator.Get()) highlight->Prepare();
    if (auto* cloud = cloudEffect.Get()) cloud->Stop(Platform::ParticleSystem::StopScope::WithChildren);
    if (auto* confetti = confettiEffect.Get()) confetti->Stop(Platform::ParticleSystem::StopScope::WithChildren);
    // Placed after the bubble's own reset, so the cloud bursts where the bubble rests.
    if (auto* cloud = cloudEffect.Get()) {
        if (auto* bubble = bubbleAnimator.Get()) cloud->GetTransform().SetPosition(bubble->Position());
    }
}

void ValidationAnimator::Animate(ValidationFeedback feedback, const std::u16string& answer, std::int32_t rank,
                                 std::int32_t coins, bool isLastAnswer, Callback onComplete,
                                 Callback onCompleteCoinsAnimation) {
    // Must come before the chain is built: steps wrapped earlier would carry the old number and be
    // dropped.
    Prepare();
    const Vantle::Models::Locale locale = Korvane::Core::Localization::Localizer::Shared().GameLocale();
    const std::u16string shown = locale.Culture().ToUpper(answer);
    // Set before the branch, because a chain with a missing overlay calls Finish, which clears the
    // flag, before it returns here.
    _animationIsRunning = true;
    switch (feedback) {
        case ValidationFeedback::Invalid:
            AnimateInvalidFeedback(shown, std::move(onComplete));
            return;
        case ValidationFeedback::Redundant:
            AnimateRedundantFeedback(shown, rank, std::move(onComplete));
            return;
        case ValidationFeedback::Valid:
            AnimateValidFeedback(shown, rank, coins, isLastAnswer, std::move(onComplete), std::move(onCompleteCoinsAnimation));
            return;
    }
    // A value outside the enumeration has no animation; the caller still hears back.
    Finish(onComplete);
}

void ValidationAnimator::AnimateInvalidFeedback(const std::u16string& answer, Callback onComplete) {
    AnswerAnimator* pill = answerAnimator.Get();
    BubbleAnimator* bubble = bubbleAnimator.Get();
    // Sound and haptics belong to the burst, so a guess that stops here ends silently.
    if (pill == nullptr || bubble == nullptr || textfield.Get() == nullptr) {
        Finish(onComplete);
        return;
    }
    const Platform::Vector3 bubblePoint = bubble->Position();
    // The steps are built last to first, since each captures its successor; they run as flight,
    // reveal, burst.
    auto burst = Step([this, onComplete] {
        SoundManager::PlayFX(SoundFX::InvalidAnswer);
        Haptics::Play(HapticType::Failure);
        PlayWithChildren(cloudEffect.Get());
        Finish(onComplete);
    });
    auto reveal = Step([bubble, burst] { bubble->Reveal(false, StepDuration, 0, burst); });
    auto flight = Step([pill, bubblePoint, reveal] { pill->MoveTo(bubblePoint, StepDuration, 0, true, reveal); });
    pill->DisplayAndShrink(answer, textfield->GetInputPosition(), StepDuration, 0, flight);
}

void ValidationAnimator::AnimateRedundantFeedback(const std::u16string& answer, std::int32_t rank, Callback onComplete) {
    // Played ahead of the overlay check, so the guess gets its sound even when there is no cell to
    // pulse.
    SoundManager::PlayFX(SoundFX::RedundantAnswer);
    Haptics::Play(HapticType::Warning);
    HighlightAnimator* highlight = highlightAnimator.Get();
    AnswerList* list = answerList.Get();
    if (highlight == nullptr || list == nullptr) {
        Finish(onComplete);
        return;
    }
    highlight->Bounce(answer, list->GetCellPosition(rank), StepDuration, 0, Step([this, onComplete] { Finish(onComplete); }));
}

void ValidationAnimator::AnimateValidFeedback(const std::u16string& answer, std::int32_t rank, std::int32_t coins,
                                              bool isLastAnswer, Callback onComplete, Callback onCompleteCoinsAnimation) {
    AnswerAnimator* pill = answerAnimator.Get();
    BubbleAnimator* bubble = bubbleAnimator.Get();
    // The list is used only in ValidLanding, but it is checked here so that no pill sets off
    // without a cell to end in.
    if (pill == nullptr || bubble == nullptr || textfield.Get() == nullptr || answerList.Get() == nullptr) {
        Finish(onComplete);
        return;
    }
    const Platform::Vector3 bubblePoint = bubble->Position();
    auto burst = Step([this, answer, rank, coins, isLastAnswer, onComplete, onCompleteCoinsAnimation] {
        ValidBurst(answer, rank, coins, isLastAnswer, onComplete, onCompleteCoinsAnimation);
    });
    // Arrival leads straight to the burst. Unlike after a wrong guess, the bubble is revealed
    // inside the burst and nothing waits for it.
    auto flight = Step([pill, bubblePoint, burst] { pill->MoveTo(bubblePoint, StepDuration, 0, true, burst); });
    pill->DisplayAndShrink(answer, textfield->GetInputPosition(), StepDuration, 0, flight);
}

void ValidationAnimator::ValidBurst(const std::u16string& answer, std::int32_t rank, std::int32_t coins,
                                    bool isLastAnswer, Callback onComplete, Callback onCompleteCoinsAnimation) {
    SoundManager::PlayFX(SoundFX::ValidAnswer);
    Haptics::Play(HapticType::Success);
    BubbleAnimator* bubble = bubbleAnimator.Get();
    bubble->Reveal(true, StepDuration, 0);
    CoinsAnimator* coinsBurst = coinsAnimator.Get();
    CurrencyCounter* counter = coinCounter.Get();
    // An answer worth nothing throws no coin, so its burst never starts or completes.
    if (coins > 0 && coinsBurst != nullptr && counter != nullptr) {
        // The coins run beside the title and report through their own callback, apart from
        // onComplete. They start 0.85 s after the burst, while the title, fully grown at 0.53 s,
        // is still holding.
        coinsBurst->Explode(coins, bubble->Position(), *counter, CoinsRadius, StepDuration, CoinsDelay,
                            Step(std::move(onCompleteCoinsAnimation)));
    }
    auto landing = Step([this, answer, rank, onComplete] { ValidLanding(answer, rank, onComplete); });
    if (TitleAnimator* title = titleAnimator.Get()) {
        // With d = 0.4 the title waits 0.35 s, grows for 0.18, holds for 1 and fades for 0.22, so
        // the landing starts about 1.75 s after the burst.
        title->Reveal(isLastAnswer, StepDuration, TitleDelay, TitlePause, landing);
    } else {
        landing();
    }
}

void ValidationAnimator::ValidLanding(const std::u16string& answer, std::int32_t rank, Callback onComplete) {
    // Looked up again, since the title's whole run lies between the first check and this step.
    AnswerAnimator* pill = answerAnimator.Get();
    AnswerList* list = answerList.Get();
    if (pill == nullptr || list == nullptr) {
        Finish(onComplete);
        return;
    }
    // Asked for only now, so the pill aims at the cell's place after the title has gone, not its
    // place at the time of the guess.
    const Platform::Vector3 finalPoint = list->GetCellPosition(rank);
    auto unfold = Step([this, pill, answer, finalPoint, onComplete] {
        Haptics::Play(HapticType::SoftImpact);
        pill->ExpandAndHide(answer, finalPoint, StepDuration, 0, Step([this, onComplete] { Finish(onComplete); }));
    });
    pill->MoveTo(finalPoint, StepDuration, 0, false, unfold);
}

// Leaves the sequence and the running flag alone, so a feedback in progress carries on. The next
// Prepare stops the confetti.
void ValidationAnimator::AnimateCompletion(Callback onComplete) {
    PlayWithChildren(confettiEffect.Get());
    if (onComplete) onComplete();
}

}  // namespace Vantle::UI

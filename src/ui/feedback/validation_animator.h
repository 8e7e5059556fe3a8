// The animated answer to every validated guess. A wrong guess flies to the level's picture and
// bursts there in a cloud; a guess of an answer already found pulses over its cell; a right guess
// flies to the picture, bursts with a shockwave, throws its coins into the counter, shows a
// congratulation title, then flies on to its cell and unfolds there. Only one feedback runs at a
// time: a new one cuts the running one short, whose remaining steps and callbacks never run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/engine/validation_feedback.h"
#include "platform/core/game_object.h"
#include "platform/media/particles.h"
#include "ui/answers/answer_animator.h"
#include "ui/answers/answer_list.h"
#include "ui/answers/highlight_animator.h"
#include "ui/answers/input_textfield.h"
#include "ui/feedback/bubble_animator.h"
#include "ui/feedback/title_animator.h"
#include "ui/popups/coins_animator.h"
#include "ui/popups/currency_counter.h"

namespace Vantle::UI {

class ValidationAnimator : public Platform::Component {
public:
    using Callback = std::function<void()>;
    // The coins' spread around the picture's bubble, in canvas units.
    static constexpr float CoinsRadius = 200;

    Platform::Ref<CoinsAnimator> coinsAnimator;
    Platform::Ref<TitleAnimator> titleAnimator;
    Platform::Ref<AnswerAnimator> answerAnimator;
    Platform::Ref<BubbleAnimator> bubbleAnimator;
    Platform::Ref<HighlightAnimator> highlightAnimator;
    Platform::Ref<Platform::ParticleSystem> cloudEffect;
    Platform::Ref<Platform::ParticleSystem> confettiEffect;
    Platform::Ref<AnswerList> answerList;
    Platform::Ref<InputTextfield> textfield;
    Platform::Ref<CurrencyCounter> coinCounter;

    // From Animate until the sequence's last step; stays set when a sequence is cut short.
    bool AnimationIsRunning() const { return _animationIsRunning; }

    // Resets, upper-cases `answer` in the game locale's culture and runs the feedback's sequence.
    // `rank` counts from 1; `coins` is the answer's reward.
    void Animate(Vantle::Data::ValidationFeedback feedback, const std::u16string& answer, std::int32_t rank,
                 std::int32_t coins, bool isLastAnswer, Callback onComplete, Callback onCompleteCoinsAnimation);
    // About 1.09 s: pop, flight to the picture, burst, cloud.
    void AnimateInvalidFeedback(const std::u16string& answer, Callback onComplete);
    // 0.8 s: the answer's cell pulses.
    void AnimateRedundantFeedback(const std::u16string& answer, std::int32_t rank, Callback onComplete);
    // About 3.35 s: pop, flight, burst with coins and title, flight to the cell, unfolding.
    void AnimateValidFeedback(const std::u16string& answer, std::int32_t rank, std::int32_t coins, bool isLastAnswer,
                              Callback onComplete, Callback onCompleteCoinsAnimation);
    // The confetti; onComplete at once.
    void AnimateCompletion(Callback onComplete);
    // Resets every overlay, cutting a running feedback short.
    void Prepare();

protected:
    void Start() override;

private:
    // Wraps a step so that it runs only while the feedback that scheduled it is still the
    // current one.
    Callback Step(std::function<void()> step);
    void Finish(const Callback& onComplete);
    void ValidBurst(const std::u16string& answer, std::int32_t rank, std::int32_t coins, bool isLastAnswer,
                    Callback onComplete, Callback onCompleteCoinsAnimation);
    void ValidLanding(const std::u16string& answer, std::int32_t rank, Callback onComplete);

    bool _animationIsRunning = false;
    std::uint64_t _sequence = 0;
};

}  // namespace Vantle::UI

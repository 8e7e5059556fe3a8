// The feedback of every guess on the game screen, and the end of a level once its last answer
// is found.
#include <utility>

#include "screen/game_scene_controller.h"
#include "ui/answers/answer_list.h"
#include "ui/feedback/validation_animator.h"
#include "ui/keyboard/virtual_keyboard_optimized.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace Vantle::Controllers {

using Appendix::HapticType;
using Appendix::SoundFX;
using Appendix::SoundManager;
using Data::ValidationFeedback;

// The predictions are refreshed before the animation starts, so the keyboard already follows the
// engine's remaining answers while the feedback still plays.
void GameSceneController::OnGameAnswerValidated(std::int32_t rank, const std::u16string& answer, std::int32_t reward) {
    RefreshKeyboardPredictions();
    ShowAnswerFeedback(ValidationFeedback::Valid, rank, answer, reward);
}

void GameSceneController::OnGameAnswerInvalidated(std::int32_t rank, const std::u16string& answer) {
    ShowAnswerFeedback(ValidationFeedback::Invalid, rank, answer, 0);
}

void GameSceneController::OnGameAnswerDuplicated(std::int32_t rank, const std::u16string& answer) {
    ShowAnswerFeedback(ValidationFeedback::Redundant, rank, answer, 0);
}

// Common path of the three kinds of guess. The reward is 0 for wrong and repeated ones, and only a
// valid guess fills a cell of the answer list, which happens in the completion callback and not
// here.
void GameSceneController::ShowAnswerFeedback(ValidationFeedback feedback, std::int32_t rank,
                                             const std::u16string& answer, std::int32_t reward) {
    const std::u16string upper = UpperCased(answer);
    // The feedback cut short gives the hint button back; the new one takes it again at once.
    CheckValidationAnimatorIsRunning();
    SetHintInteractable(false);
    const bool valid = feedback == ValidationFeedback::Valid;
    // The callbacks can run after this call has returned, so they hold a Ref and look the
    // controller up again instead of capturing a bare pointer.
    const auto alive = Platform::Ref<GameSceneController>(this);
    auto onComplete = [alive, valid, rank, upper] {
        GameSceneController* controller = alive.Get();
        if (controller == nullptr) return;
        if (valid && controller->answerList != nullptr) controller->answerList->SetupAnswer(rank, UI::AnswerCell::State::Revealed, upper);
        controller->OnAnswerFeedbackEnded();
    };
    auto onCoins = [alive] {
        if (GameSceneController* controller = alive.Get()) controller->RefreshCoinCounter();
    };
    const bool isLastAnswer = valid && AllAnswersFound();
    if (validationAnimator != nullptr) {
        validationAnimator->Animate(feedback, upper, rank, reward, isLastAnswer, std::move(onComplete),
                                    valid ? UI::ValidationAnimator::Callback(onCoins) : UI::ValidationAnimator::Callback());
    } else {
        // Without an animator the completion runs at once, so the cell is still filled and the end
        // of the level still checked.
        onComplete();
    }
    // Remembered in case the next guess cuts this animation short. A wrong or repeated guess
    // stores an empty text, which tells CheckValidationAnimatorIsRunning that there is no cell to
    // fill.
    _rankLastAnswerFound = valid ? rank : 0;
    _lastAnswerFound = valid ? upper : std::u16string();
}

void GameSceneController::OnAnswerFeedbackEnded() {
    ShowInterstitialForUSIfNeeded();
    SetHintInteractable(_hintBtnIsUsable);
    // Every feedback checks: the last answer's own feedback may have been cut short by a later
    // guess, and the level must end all the same.
    CheckEndGame();
    RefreshCoinCounter();
}

// Does the work of a feedback that is still running when the next guess arrives: it fills the
// cell, restores the hint button and refreshes the coins. It leaves the end of the level to the
// new feedback's completion.
void GameSceneController::CheckValidationAnimatorIsRunning() {
    if (validationAnimator == nullptr || !validationAnimator->AnimationIsRunning()) return;
    if (!_lastAnswerFound.empty() && answerList != nullptr) {
        answerList->SetupAnswer(_rankLastAnswerFound, UI::AnswerCell::State::Revealed, _lastAnswerFound);
    }
    ShowInterstitialForUSIfNeeded();
    SetHintInteractable(_hintBtnIsUsable);
    RefreshCoinCounter();
}

// Can be called after any guess or hint. AllAnswersFound is also true between levels, so the check
// of _levelInPlay keeps NextLevel from being called with no level in play.
void GameSceneController::CheckEndGame() {
    if (gameEngine == nullptr || !_levelInPlay || _levelEnding || !AllAnswersFound()) return;
    // Both flags change before the engine is called, so a second call arriving meanwhile returns
    // at the guard and the level ends once.
    _levelEnding = true;
    _levelInPlay = false;
    SoundManager::PlayFX(SoundFX::LevelEnd);
    Appendix::Haptics::Play(HapticType::HeavyImpact);
    if (keyboard != nullptr) keyboard->ClearPredictions();
    ToggleInteraction(false);
    // The callback is empty: NextLevel below does not wait for this animation.
    if (validationAnimator != nullptr) validationAnimator->AnimateCompletion({});
    gameEngine->NextLevel();
}

}  // namespace Vantle::Controllers

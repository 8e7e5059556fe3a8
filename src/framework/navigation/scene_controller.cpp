#include "framework/navigation/scene_controller.h"

#include <utility>

#include "platform/ui/input.h"

namespace Korvane::Core::Controllers::Scenes {

void SceneController::BuildScene(const From& /*from*/, const NavigationDataPtr& /*data*/) {}

void SceneController::Show(const From& from, const NavigationDataPtr& data, Completion onComplete) {
    if (mIsDisplayed) {
        if (onComplete) onComplete();
        return;
    }
    OnCurrentSceneWillShow(data);
    HandleShow(from, data, [this, data, onComplete = std::move(onComplete)] {
        mIsDisplayed = true;
        OnCurrentSceneDidShow(data);
        if (onComplete) onComplete();
    });
}

void SceneController::Dismiss(Completion onComplete) {
    if (!mIsDisplayed) {
        if (onComplete) onComplete();
        return;
    }
    _isDismissing = true;
    OnCurrentSceneWillDismiss();
    HandleDismiss([this, onComplete = std::move(onComplete)] {
        _isDismissing = false;
        mIsDisplayed = false;
        OnCurrentSceneDidDismiss();
        if (onComplete) onComplete();
    });
}

void SceneController::SetModalSceneController(SceneController* modalController) { mModalController = modalController; }

void SceneController::HandleShow(const From& /*from*/, const NavigationDataPtr& /*data*/, Completion onComplete) {
    CheckAllAnimationsEnded(std::move(onComplete));
}

void SceneController::HandleDismiss(Completion onComplete) { CheckAllAnimationsEnded(std::move(onComplete)); }

void SceneController::CheckAllAnimationsEnded(Completion onComplete) {
    StartCoroutine(WaitForAnimations(this, std::move(onComplete)));
}

Platform::Routine SceneController::WaitForAnimations(SceneController* controller, Completion onComplete) {
    while (controller->mCountStartedAnimation != controller->mCountEndedAnimation) co_await Platform::NextFrame{};
    controller->mCountStartedAnimation = 0;
    controller->mCountEndedAnimation = 0;
    if (onComplete) onComplete();
}

bool SceneController::HandleBackTouch() { return Platform::UI::Input::BackKeyPressed(); }

void SceneController::Update() {
    if (mIsDisplayed && !_isDismissing && enableBackTouch && !mModalController && HandleBackTouch()) {
        OnBackTouchDidPress();
    }
}

}  // namespace Korvane::Core::Controllers::Scenes

// The base of screen controllers: the one component of a scene that navigation builds, shows and
// dismisses. A screen is hidden, showing, displayed or dismissing; a show or dismiss completes once
// every animation the controller counted as started has also been counted as ended.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/navigation/navigation_data.h"
#include "platform/core/game_object.h"

namespace Korvane::Core::Controllers::Scenes {

class SceneController : public Platform::Component {
public:
    using Completion = std::function<void()>;
    // The identifier of the screen navigated from; none for the first one.
    using From = std::optional<std::string>;

    // Whether the platform back key acts on this screen (set in the scene).
    bool enableBackTouch = true;

    // Prepares the screen before it is shown; nothing by default.
    virtual void BuildScene(const From& from, const NavigationDataPtr& data);
    // The back key was pressed while the screen is displayed with nothing laid over it.
    virtual void OnBackTouchDidPress() {}

    // Shows the screen: the will-show hook, the show transition, then displayed and the did-show
    // hook. Completes at once, without hooks, when already displayed.
    void Show(const From& from, const NavigationDataPtr& data, Completion onComplete = {});
    // Hides the screen the same way; completes at once, without hooks, when not displayed.
    void Dismiss(Completion onComplete = {});
    // The modal controller laid over this screen, or nullptr when the modal is removed.
    void SetModalSceneController(SceneController* modalController);
    // Waits, as a sequence of this controller, until the started and ended animation counts are
    // equal, then resets both and completes. With no animation it completes at once.
    void CheckAllAnimationsEnded(Completion onComplete = {});
    // Whether the platform back key was pressed in this frame.
    static bool HandleBackTouch();

    bool IsDisplayed() const { return mIsDisplayed; }
    SceneController* ModalController() const { return mModalController.Get(); }

protected:
    // Calls OnBackTouchDidPress when the back key acts on this screen. A controller that overrides
    // Update must call it.
    void Update() override;

    // The transitions; both wait for the counted animations by default.
    virtual void HandleShow(const From& from, const NavigationDataPtr& data, Completion onComplete);
    virtual void HandleDismiss(Completion onComplete);

    virtual void OnCurrentSceneWillShow(const NavigationDataPtr& /*data*/) {}
    virtual void OnCurrentSceneDidShow(const NavigationDataPtr& /*data*/) {}
    virtual void OnCurrentSceneWillDismiss() {}
    virtual void OnCurrentSceneDidDismiss() {}

    bool mIsDisplayed = false;
    Platform::Ref<SceneController> mModalController;
    // A subclass raises the first when one of its show or hide animations starts, the second
    // when it ends.
    std::int32_t mCountStartedAnimation = 0;
    std::int32_t mCountEndedAnimation = 0;

private:
    // Between the will-dismiss hook and the end of the hide transition the screen is still
    // displayed, but the back key no longer acts on it.
    bool _isDismissing = false;

    static Platform::Routine WaitForAnimations(SceneController* controller, Completion onComplete);
};

}  // namespace Korvane::Core::Controllers::Scenes

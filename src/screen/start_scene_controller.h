// The controller of the start screen: brings the services up in their fixed order while the
// loading bar fills, loads the game screen in the background with its activation held, and lets
// it replace the start screen once the bar is full and a quarter of a second has passed.
#pragma once

#include <functional>

#include "platform/core/game_object.h"
#include "platform/sequences/routine.h"

namespace Vantle::UI {
class LoadingBar;
}

namespace Vantle::Controllers {

class StartSceneController final : public Platform::Component {
public:
    // Seconds between the full bar and the game screen.
    static constexpr double DismissDelay = 0.25;

    // The start screen's progress bar (set in the scene).
    UI::LoadingBar* loadingProgressBar = nullptr;

protected:
    void Start() override;

private:
    Platform::Routine Initialize();
    // The ad engine has started: the remaining services, then the game screen's load.
    void OnAdsInitialized();
    void OnGameSceneLoaded(std::function<void()> activationHandler);
    Platform::Routine DismissUI(std::function<void()> activationHandler);
    void SetProgress(float value, float duration, std::function<void()> onComplete);
};

}  // namespace Vantle::Controllers

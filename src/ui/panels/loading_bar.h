// A progress bar whose fill grows from a minimum length to its container's width.
#pragma once

#include <functional>

#include "platform/core/game_object.h"
#include "platform/sequences/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Vantle::UI {

class LoadingBar : public Platform::Component {
public:
    Platform::Ref<Platform::UI::Image> bar;
    Platform::Ref<Platform::UI::RectTransform> barContainer;
    // Width of the fill at 0.
    float barMinLength = 24;

    // Moves the bar to `value` (clamped to 0 … 1), at once or over `duration` seconds; a running
    // animation is cancelled first. onComplete when the bar is there.
    virtual void SetProgress(float value, bool animated = false, float duration = 0,
                             std::function<void()> onComplete = {});
    // Shows `progress` at once.
    void SetProgressValue(float progress);
    float CurrentProgress() const { return _currentProgress; }

private:
    Platform::TweenId _tweenID = 0;
    float _currentProgress = 0;
};

}  // namespace Vantle::UI

/*
 * Drives a fill's width from a progress share, at once or through a single tween whose id is kept
 * so that the next call can cancel it.
 */
#include "ui/panels/loading_bar.h"

#include <algorithm>
#include <cmath>

namespace Vantle::UI {

void LoadingBar::SetProgress(float value, bool animated, float duration, std::function<void()> onComplete) {
    if (_tweenID != 0) {
        Platform::Tweens::Cancel(_tweenID);
        _tweenID = 0;
    }
    // A bar cannot stand for an undefined share; it shows none.
    const float target = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    if (!animated) {
        SetProgressValue(target);
        if (onComplete) onComplete();
        return;
    }
    _tweenID = Platform::Tweens::Value<float>(this, _currentProgress, target, std::max(duration, 0.0f),
                                              [this](float progress) { SetProgressValue(progress); })
                   .OnComplete([this, done = std::move(onComplete)] {
                       // Cleared before the callback, which may call SetProgress and store a new
                       // id that must not be overwritten.
                       _tweenID = 0;
                       if (done) done();
                   })
                   .Id();
}

void LoadingBar::SetProgressValue(float progress) {
    _currentProgress = progress;
    Platform::UI::Image* fill = bar.Get();
    Platform::UI::RectTransform* container = barContainer.Get();
    if (fill == nullptr || container == nullptr) return;
    // With a minimum of 24 and a container 224 wide, progress 0.5 gives 24 + 200 * 0.5 = 124.
    const float width = barMinLength + (container->Size().x - barMinLength) * progress;
    fill->Rect().SetSizeWithCurrentAnchors(Platform::UI::Axis::Horizontal, width);
}

}  // namespace Vantle::UI

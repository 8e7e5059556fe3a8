// One coin of a burst: it springs out from a point, then flies with its trail into the counter.
#pragma once

#include <functional>

#include "platform/media/particles.h"
#include "platform/ui/canvas_group.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

class CoinParticleAnimator : public Platform::Component {
public:
    using Callback = std::function<void()>;

    // The coin's trail (screen design).
    Platform::Ref<Platform::TrailRenderer> trail;

    // Builds a coin under `parent`, reset and invisible.
    static CoinParticleAnimator& Create(Platform::GameObject& parent);

    // Flies from `center` out to a random point within `radius`, then into `target`; the whole
    // flight takes `duration` after `delay`, and `onComplete` runs on arrival.
    void Explode(Platform::Vector3 center, Platform::Vector3 target, float radius, float duration, float delay,
                 Callback onComplete);
    // Stops any flight and leaves the coin invisible at full size with no trail.
    void Prepare();
    // Whether the coin shows (opacity above 0).
    bool IsVisible() const;

private:
    // The coin's opacity group, added with the coin when the design has none.
    Platform::UI::CanvasGroup& Group();
    void FlyInto(Platform::Vector3 target, float duration, Callback onComplete);

    Platform::Ref<Platform::UI::CanvasGroup> _canvasGroup;
};

}  // namespace Vantle::UI

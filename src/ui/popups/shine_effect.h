// A band of light that sweeps once across a button: the UI effects package's shine, in our own
// hand. The band is a child stretched to the button's height, clear until it plays.
#pragma once

#include "platform/ui/image.h"

namespace Vantle::UI {

class ShineEffect : public Platform::Component {
public:
    static constexpr double SweepDuration = 0.6;

    // Adds the effect and its band to `button`.
    static ShineEffect& AddTo(Platform::GameObject& button);

    // Sweeps the band from the left edge to the right one, once.
    void Play();
    // Times played since it was created.
    int PlayCount() const { return _playCount; }

private:
    Platform::Ref<Platform::UI::Image> _band;
    int _playCount = 0;
};

}  // namespace Vantle::UI

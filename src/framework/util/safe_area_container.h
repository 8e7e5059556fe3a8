// Fits an interface rectangle (stretched over its parent) to the screen's safe area once, when it
// starts: through its offsets, so it covers exactly the safe area of an overlay canvas.
#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Korvane::Core::UI {

class SafeAreaContainer : public Platform::Component {
public:
    // Offsets in pixels, used on devices that report a notch without a safe area (set in the scene).
    struct Insets {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };
    Insets insets;

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::UI::RectTransform* mRectTransform = nullptr;
};

}  // namespace Korvane::Core::UI

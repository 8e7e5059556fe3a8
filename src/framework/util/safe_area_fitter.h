// Keeps an interface rectangle anchored to the screen's safe area, the part a notch or rounded
// corners leave free, refitting in the frame after the safe area changes.
#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Ombrel::Tools {

class SafeAreaFitter : public Platform::Component {
public:
    // Anchors the rectangle to the screen's current safe area, in screen fractions.
    void FitSafeArea();
    // Whether the safe area stands off the screen's bottom edge (its y is above 0).
    static bool HasTopSafeArea();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Platform::UI::Rect _lastSafeArea;
    Platform::UI::RectTransform* _rectTransform = nullptr;
};

}  // namespace Ombrel::Tools

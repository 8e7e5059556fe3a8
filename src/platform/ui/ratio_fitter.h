// Keeps a rectangle at a width-to-height ratio: one side follows the other, or it fits inside or
// covers its parent.
#pragma once

#include "platform/core/game_object.h"

namespace Platform::UI {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter : public Component {
public:
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;  // width / height

    // Resizes the rectangle now (layout calls it before the children are placed).
    void Fit() const;
};

}  // namespace Platform::UI

// The point over the level's picture where the feedback bubble and title appear: horizontally at
// the card's centre, vertically half a picture below the card's top edge.
#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

// The spot in world space; the origin when the card is missing.
Platform::Vector3 PictureSpot(const Platform::UI::RectTransform* backgroundCardPanel,
                              const Platform::UI::RectTransform* picture);

}  // namespace Vantle::UI

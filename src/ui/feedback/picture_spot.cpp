/*
 * Derives one world point from the card's corners and the picture's height, shared by the bubble
 * and the title so that both appear at the same place.
 */
#include "ui/feedback/picture_spot.h"

namespace Vantle::UI {

Platform::Vector3 PictureSpot(const Platform::UI::RectTransform* backgroundCardPanel,
                              const Platform::UI::RectTransform* picture) {
    if (backgroundCardPanel == nullptr) return {};
    const auto corners = backgroundCardPanel->GetWorldCorners();
    const float centreX = (corners[0].x + corners[2].x) / 2;
    const float top = corners[1].y;
    const float pictureHeight = picture != nullptr ? picture->Size().y : 0;
    // A card from x 100 to 500 with its top at 800 and a picture 300 high give {300, 650}; without
    // a picture the point stays on the top edge, {300, 800}.
    return {centreX, top - pictureHeight / 2, 0};
}

}  // namespace Vantle::UI

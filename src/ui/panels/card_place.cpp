/*
 * Works out the card's place at rest and its place off the screen. Both are local positions, so
 * the card and its resting place need parents with matching coordinates to line up.
 */
#include "ui/panels/card_place.h"

namespace Vantle::UI {

using Platform::UI::Axis;

void TakeRestingPlace(Platform::UI::RectTransform& card, const Platform::UI::RectTransform& restingPlace) {
    const Platform::Vector2 size = restingPlace.Size();
    card.SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    card.SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
    card.GetTransform().SetLocalPosition(restingPlace.GetTransform().LocalPosition());
    card.GetTransform().SetLocalEulerAngles(Platform::Vector3{});
}

Platform::Vector3 OffscreenPoint(const Platform::UI::RectTransform& card, const Platform::UI::RectTransform& screen,
                                 float side) {
    const Platform::Vector3 at = card.GetTransform().LocalPosition();
    const Platform::Vector2 size = card.Size();
    // A `side` of 1 is right and -1 is left. A card 300 by 400 at the origin on a screen 1000 wide
    // goes to x = 300 + 500 = 800, y = 400.
    return {at.x + side * (size.x + screen.Size().x / 2), at.y + size.y, at.z};
}

}  // namespace Vantle::UI

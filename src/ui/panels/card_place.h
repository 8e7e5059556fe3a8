// Where the level's card rests and how far the cards travel when they leave or arrive.
#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

// Gives `card` the size and local position of `restingPlace`, unturned.
void TakeRestingPlace(Platform::UI::RectTransform& card, const Platform::UI::RectTransform& restingPlace);
// The point a card of `card`'s size leaves for (or arrives from) on the given side: one card
// width and half a screen beyond its position horizontally, one card height up.
Platform::Vector3 OffscreenPoint(const Platform::UI::RectTransform& card, const Platform::UI::RectTransform& screen,
                                 float side);

}  // namespace Vantle::UI

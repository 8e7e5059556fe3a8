/*
 * Sets a UI object's rectangle through its anchors, pivot, position and size, and returns it so
 * that callers can keep it.
 */
#include "screen/layout.h"

namespace Vantle::Screens::Layout {

Platform::UI::RectTransform& PlaceAt(Platform::GameObject& object, Platform::Vector2 anchor, Platform::Vector2 pivot,
                                     Platform::Vector2 position, Platform::Vector2 size) {
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(object);
    // With both anchors on one point, the size delta is the object's full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Platform::UI::RectTransform& Stretch(Platform::GameObject& object) {
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

}  // namespace Vantle::Screens::Layout

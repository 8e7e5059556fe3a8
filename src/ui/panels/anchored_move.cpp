/*
 * Sets or animates the vertical part of an anchored position and leaves the horizontal part as it
 * is.
 */
#include "ui/panels/anchored_move.h"

namespace Vantle::UI {

void SetAnchoredY(Platform::UI::RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

Platform::Tween MoveAnchoredY(Platform::UI::RectTransform& rect, float y, double duration) {
    // The tween's callbacks keep this pointer after the call returns, so the rectangle must
    // outlive the tween.
    Platform::UI::RectTransform* moved = &rect;
    return Platform::Tweens::To<float>(
        &rect.GetGameObject(), [moved] { return moved->AnchoredPosition().y; },
        [moved](float at) { SetAnchoredY(*moved, at); }, y, duration);
}

}  // namespace Vantle::UI

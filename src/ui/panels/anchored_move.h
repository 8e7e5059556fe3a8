// Moves of an interface object's vertical place, in the terms its layout is set in (the anchored
// position). The tween's target is the object, so cancelling the object's tweens stops it.
#pragma once

#include "platform/sequences/tween.h"
#include "platform/ui/rect_transform.h"

namespace Vantle::UI {

void SetAnchoredY(Platform::UI::RectTransform& rect, float y);
// From where it is when the tween starts to `y`.
Platform::Tween MoveAnchoredY(Platform::UI::RectTransform& rect, float y, double duration);

}  // namespace Vantle::UI

// Tweens the panels and feedback overlays share: opacity of a group, uniform scale of an object.
#pragma once

#include "platform/core/game_object.h"
#include "platform/sequences/tween.h"
#include "platform/ui/canvas_group.h"

namespace Vantle::UI::GroupTweens {

Platform::Tween Fade(Platform::UI::CanvasGroup& group, float from, float to, double duration);
// From the group's opacity when the tween starts.
Platform::Tween FadeTo(Platform::UI::CanvasGroup& group, float to, double duration);
Platform::Tween ScaleFrom(Platform::GameObject& object, float from, float to, double duration);
// Cancels the group's opacity tweens and its object's transform tweens.
void CancelGroup(Platform::UI::CanvasGroup& group);
// The opacity group on the component's object, added when there is none.
Platform::UI::CanvasGroup& GroupOf(Platform::Component& component);

}  // namespace Vantle::UI::GroupTweens

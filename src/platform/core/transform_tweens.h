// Tweens of a scene object's transform: position, scale and rotation. Their target is the object
// itself, so Tweens::CancelAll(object) stops them and destroying the object ends them.
#pragma once

#include "platform/sequences/tween.h"
#include "platform/core/vector.h"

namespace Platform {

class GameObject;

namespace Tweens {

// World position from where it is when the tween starts to `to`.
Tween Move(GameObject& object, Vector3 to, double duration);
Tween MoveLocal(GameObject& object, Vector3 to, double duration);
// One axis of the local position; the others are left to other tweens.
Tween MoveLocalX(GameObject& object, float to, double duration);
Tween MoveLocalY(GameObject& object, float to, double duration);
Tween Scale(GameObject& object, Vector3 to, double duration);
Tween Scale(GameObject& object, float uniform, double duration);
// Local Euler angles (degrees) to `to`.
Tween RotateLocal(GameObject& object, Vector3 to, double duration);
// Turns about the axis out of the screen by `degrees` from where it is at the start (a full
// turn with endless Restart loops spins without end).
Tween RotateZBy(GameObject& object, float degrees, double duration);

}  // namespace Tweens
}  // namespace Platform

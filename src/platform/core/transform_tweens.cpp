/*
 * Builds tweens that read and write an object's Transform. Most hand To a getter and a setter
 * around the captured transform, while RotateZBy starts a channel of its own that adds a share of
 * a turn to a remembered angle. The object is passed as the target in each case, which ties the
 * tween to its lifetime.
 */
#include "platform/core/transform_tweens.h"

#include "platform/core/game_object.h"

namespace Platform::Tweens {
namespace {

// The object's destruction cancels the tween, so the captured transform outlives every step.
template <class T>
Tween OfTransform(GameObject& object, T (Transform::*get)() const, void (Transform::*set)(T), T to, double duration) {
    Transform* transform = &object.GetTransform();
    return To<T>(&object, [transform, get] { return (transform->*get)(); },
                 [transform, set](T value) { (transform->*set)(value); }, to, duration);
}

template <float Vector3::*Axis>
Tween LocalAxis(GameObject& object, float to, double duration) {
    // The axis is a template argument, so one body serves both x and y.
    Transform* transform = &object.GetTransform();
    return To<float>(&object, [transform] { return transform->LocalPosition().*Axis; },
                     [transform](float value) {
                         // Read afresh at each step, so a tween moving another axis at the same
                         // time keeps its progress.
                         Vector3 position = transform->LocalPosition();
                         position.*Axis = value;
                         transform->SetLocalPosition(position);
                     },
                     to, duration);
}

// A relative turn: every pass starts from the angle the object had when the tween began.
class TurnChannel final : public TweenChannel {
public:
    TurnChannel(Transform& transform, float degrees) : transform_(transform), degrees_(degrees) {}
    // Has to run before Apply, which builds on the angles stored here.
    void Begin() override { start_ = transform_.LocalEulerAngles(); }
    void Apply(float share) override {
        Vector3 angles = start_;
        // Computed from the start and not from the last step, so no error builds up: from 30
        // degrees, a turn of 90 at share 0.5 gives 75.
        angles.z += degrees_ * share;
        transform_.SetLocalEulerAngles(angles);
    }

private:
    Transform& transform_;
    float degrees_;
    Vector3 start_{};
};

}  // namespace

Tween Move(GameObject& object, Vector3 to, double duration) {
    // The setter converts through the parent at each step, so the written values stay world
    // positions even if the parent moves meanwhile.
    return OfTransform(object, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween MoveLocal(GameObject& object, Vector3 to, double duration) {
    return OfTransform(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween MoveLocalX(GameObject& object, float to, double duration) { return LocalAxis<&Vector3::x>(object, to, duration); }

Tween MoveLocalY(GameObject& object, float to, double duration) { return LocalAxis<&Vector3::y>(object, to, duration); }

Tween Scale(GameObject& object, Vector3 to, double duration) {
    return OfTransform(object, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Scale(GameObject& object, float uniform, double duration) {
    return Scale(object, Vector3(uniform, uniform, uniform), duration);
}

Tween RotateLocal(GameObject& object, Vector3 to, double duration) {
    return OfTransform(object, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, to, duration);
}

Tween RotateZBy(GameObject& object, float degrees, double duration) {
    return Start(&object, duration, std::make_unique<TurnChannel>(object.GetTransform(), degrees));
}

}  // namespace Platform::Tweens

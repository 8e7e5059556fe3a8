/*
 * Converts between local and world placement by walking up the parent chain, one recursive call
 * per level. Leaving a level, a point is scaled, turned about z and then shifted; the inverse
 * starts at the root and undoes these steps in reverse order. Nothing is cached, so a change to a
 * parent shows at the next read.
 */
#include "platform/core/transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"

namespace Platform {
namespace {

// Positive angles turn x towards y: (1, 0) by 90 degrees gives (0, 1).
Vector3 RotateZ(Vector3 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

float DivideOrZero(float value, float divisor) { return divisor == 0.0f ? 0.0f : value / divisor; }

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y), DivideOrZero(value.z, divisor.z)};
}

}  // namespace

Transform* Transform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // With scale 2, angle 90 and position (5, 0), the local point (1, 0) becomes (2, 0), then (0,
    // 2), then (5, 2).
    const Vector3 inParent = localPosition_ + RotateZ(local.Scaled(localScale_), localEulerAngles_.z);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(RotateZ(inParent - localPosition_, -localEulerAngles_.z), localScale_);
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    // The object's own scale and rotation play no part in where its origin lies.
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

Vector3 Transform::EulerAngles() const {
    const Transform* parent = Parent();
    return parent ? parent->EulerAngles() + localEulerAngles_ : localEulerAngles_;
}

void Transform::SetEulerAngles(Vector3 worldDegrees) {
    const Transform* parent = Parent();
    localEulerAngles_ = parent ? worldDegrees - parent->EulerAngles() : worldDegrees;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale().Scaled(localScale_) : localScale_;
}

void Transform::PlaceInWorld(Vector3 position, Vector3 eulerAngles, Vector3 lossyScale) {
    const Transform* parent = Parent();
    // A world scale of 3 under a parent scale of 2 gives 1.5; an axis on which the parent's scale
    // is 0 gets 0.
    localScale_ = parent ? DivideOrZero(lossyScale, parent->LossyScale()) : lossyScale;
    SetEulerAngles(eulerAngles);
    SetPosition(position);
}

}  // namespace Platform

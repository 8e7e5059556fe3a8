// Placement of a scene object relative to its parent: local position, scale and rotation (Euler
// angles in degrees). The engine is two-dimensional: only the rotation about the axis out of the
// screen (z) turns children; x and y angles are kept for the record and add up along the chain.
#pragma once

#include "platform/core/vector.h"

namespace Platform {

class GameObject;

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return *owner_; }
    // The parent's transform, or nullptr for a root object.
    Transform* Parent() const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Vector3 LocalEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 degrees) { localEulerAngles_ = degrees; }

    // Position in world space (through every parent).
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    // Rotation in world space: the sum of the local angles up the chain.
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 worldDegrees);
    // Product of the local scales up the chain.
    Vector3 LossyScale() const;

    // A point of this transform's local space in world space, and back. A zero scale makes the
    // way back lose that axis (it answers 0 there).
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    // Sets the local values so that the world placement is the given one (after a reparenting).
    void PlaceInWorld(Vector3 position, Vector3 eulerAngles, Vector3 lossyScale);

    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Vector3 localEulerAngles_{};
};

}  // namespace Platform

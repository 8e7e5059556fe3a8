// The rectangle of an interface object, placed in its parent's rectangle by anchors (fractions of
// the parent's size), a pivot (fraction of its own size), an anchored position and a size delta,
// as phone UI toolkits do. Units are logical pixels, y up. Local position, scale and rotation live
// in the object's Transform, so tweens of the transform move the rectangle too.
#pragma once

#include <array>

#include "platform/core/game_object.h"
#include "platform/core/vector.h"

namespace Platform::UI {

// A rectangle in some local space: its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

enum class Axis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moves the pivot, keeping the anchored position (so the rectangle moves around its pivot).
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // The pivot's offset from the anchors' reference point (the anchors' box, at the pivot). It
    // holds from the moment it is set, also before layout follows a parent resized since.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Gives the rectangle this size along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Places the rectangle `inset` from the parent's left or top edge with `size` along that axis
    // (anchors move to that edge); what layout groups do to their children.
    void SetInsetAndSizeFromParentLeft(float inset, float size);
    void SetInsetAndSizeFromParentTop(float inset, float size);

    // The rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const;
    // The parent rectangle's size, or zero when the parent has none.
    Vector2 ParentSize() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // Points between this rectangle's local space, world space and screen points (logical
    // pixels from the bottom-left of the screen; the interface's world space is the screen's).
    Vector3 LocalToWorld(Vector3 local) const { return GetTransform().TransformPoint(local); }
    Vector3 WorldToLocal(Vector3 world) const { return GetTransform().InverseTransformPoint(world); }
    Vector2 ScreenToLocal(Vector2 screen) const { return WorldToLocal(Vector3(screen)).XY(); }
    Vector2 LocalToScreen(Vector2 local) const { return LocalToWorld(Vector3(local)).XY(); }
    // True when the screen point falls inside the rectangle.
    bool ContainsScreenPoint(Vector2 screen) const { return GetRect().Contains(ScreenToLocal(screen)); }

    // Keeps the anchored position when the parent rectangle changed size since the last call
    // (layout does this for the whole tree before drawing).
    void FollowParent();

protected:
    void Awake() override;

private:
    // Where the anchors' reference point lies in the parent's local space.
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 lastReference_{};
    bool referenceKnown_ = false;
};

// The object's rectangle, added when it has none yet.
RectTransform& RectOf(GameObject& object);

}  // namespace Platform::UI

/*
 * Only the Transform's local position is stored; the anchored position is that minus a reference
 * point computed from the parent's rectangle, the anchors and the pivot. lastReference_ remembers
 * the point last used, so a parent's resize can be told apart from a move of the rectangle itself.
 * Setters that change anchors or pivot therefore read the anchored position they mean to keep
 * first, and finish with SetAnchoredPosition, which records the new reference.
 */
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

namespace {

Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void RectTransform::Awake() {
    // A rectangle placed while its scene was being built keeps the reference it was placed by.
    if (referenceKnown_) return;
    // Takes the local position as it stands, without moving the object.
    lastReference_ = AnchorReference();
    referenceKnown_ = true;
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }

void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }

// The size delta stays, so a wider anchor span enlarges the rectangle: in a parent 400 wide, going
// from a single point to 0..1 with delta 100 changes the width from 100 to 500.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 position = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 position = AnchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(position);
}

// Recurses through Size() up the chain until a parent is absent or has no rectangle, so a resized
// ancestor shows here at once.
Vector2 RectTransform::ParentSize() const {
    GameObject* parent = GetGameObject().Parent();
    if (parent == nullptr) return {};
    const auto* rect = parent->GetComponent<RectTransform>();
    return rect ? rect->Size() : Vector2{};
}

Vector2 RectTransform::Size() const { return Times(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_; }

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    GameObject* parent = GetGameObject().Parent();
    const auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (parentRect == nullptr) return {};
    const Rect area = parentRect->GetRect();
    const Vector2 minCorner = area.Min() + Times(anchorMin_, area.Max() - area.Min());
    const Vector2 maxCorner = area.Min() + Times(anchorMax_, area.Max() - area.Min());
    return minCorner + Times(maxCorner - minCorner, pivot_);
}

Vector2 RectTransform::AnchoredPosition() const {
    // Measured from the reference the rectangle was last placed by: after a parent's resize
    // that layout has not followed yet, that is still where the anchored position holds.
    const Vector2 reference = referenceKnown_ ? lastReference_ : AnchorReference();
    return GetTransform().LocalPosition().XY() - reference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Transform& transform = GetTransform();
    const Vector2 reference = AnchorReference();
    transform.SetLocalPosition({reference.x + position.x, reference.y + position.y, transform.LocalPosition().z});
    // Recording the reference keeps FollowParent from applying the same shift a second time.
    lastReference_ = reference;
    referenceKnown_ = true;
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Times(sizeDelta_, pivot_); }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Times(sizeDelta_, Vector2::One() - pivot_); }

// Moves the lower-left corner while OffsetMax stays put. With delta 100, pivot 0.5 and position 0,
// going from -50 to -30 makes the delta 80 and the position 10, so the far corner is still at 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    const Vector2 position = AnchoredPosition();
    sizeDelta_ -= change;
    SetAnchoredPosition(position + Times(change, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    const Vector2 position = AnchoredPosition();
    sizeDelta_ += change;
    // Growth to the upper right moves the pivot by its own fraction of the change, which leaves
    // OffsetMin where it was.
    SetAnchoredPosition(position + Times(change, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 position = AnchoredPosition();
    const Vector2 parent = ParentSize();
    if (axis == Axis::Horizontal) {
        // Takes off what the anchors already span: 300 wanted in a parent of 400 with a span of
        // 0.5 leaves a delta of 100.
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
    SetAnchoredPosition(position);
}

void RectTransform::SetInsetAndSizeFromParentLeft(float inset, float size) {
    anchorMin_.x = anchorMax_.x = 0;
    sizeDelta_.x = size;
    const Vector2 position = AnchoredPosition();
    // The pivot lies its fraction of the size past the inset: inset 10, size 80 and pivot 0.5 give
    // 50.
    SetAnchoredPosition({inset + size * pivot_.x, position.y});
}

void RectTransform::SetInsetAndSizeFromParentTop(float inset, float size) {
    // Keep the horizontal anchored position: changing the vertical anchors must not move x.
    const float x = AnchoredPosition().x;
    anchorMin_.y = anchorMax_.y = 1;
    sizeDelta_.y = size;
    // Negative because y points up and the anchors are at the top: inset 10, size 40 and pivot 0.5
    // give -30.
    SetAnchoredPosition({x, -inset - size * (1 - pivot_.y)});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = LocalToWorld(corner);
    return corners;
}

// Adds the reference's shift to the local position, so changes made directly to the Transform
// survive: a reference going from 200 to 300 takes 250 to 350. The first call without a known
// reference only records it. The parent must have its final size by now.
void RectTransform::FollowParent() {
    const Vector2 reference = AnchorReference();
    if (referenceKnown_ && !(reference == lastReference_)) {
        Transform& transform = GetTransform();
        const Vector3 local = transform.LocalPosition();
        const Vector2 moved = reference - lastReference_;
        transform.SetLocalPosition({local.x + moved.x, local.y + moved.y, local.z});
    }
    lastReference_ = reference;
    referenceKnown_ = true;
}

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

}  // namespace Platform::UI

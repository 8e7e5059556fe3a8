// Layout groups place their active children in a row (horizontal) or a column (vertical) inside
// the padding, with spacing between them, aligned as asked; they may also drive the children's
// sizes from the children's minimum, preferred and flexible sizes.
#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// Sizes of one element along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // The group's own sizes along an axis, from its children.
    LayoutSizes Measure(Axis axis) const;
    // Sets the children's rectangles.
    void Arrange() const;

protected:
    explicit LayoutGroup(Axis mainAxis) : main_(mainAxis) {}

private:
    std::vector<RectTransform*> Children() const;
    void ArrangeAxis(Axis axis, const std::vector<RectTransform*>& children) const;

    Axis main_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

// The layout sizes an object reports along an axis: its layout element's overrides, else its
// layout group's, else its graphic's content (a label's text, an image's sprite).
LayoutSizes MeasureElement(const GameObject& object, Axis axis);

}  // namespace Platform::UI

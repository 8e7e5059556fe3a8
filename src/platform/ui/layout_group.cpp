/*
 * Sizes flow up and placement flows down. MeasureElement asks a nested group to Measure itself,
 * which comes back to MeasureElement for each child whose size the group controls, while
 * ArrangeAxis divides the group's own rectangle among its children. Both take a child's sizes from
 * ChildSizes, so the group's total and the cells it hands out follow the same rules.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"

namespace Platform::UI {

namespace {

float Along(Vector2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

// How far along the free space a child sits: 0 at the left or top, 1 at the right or bottom.
float AlignmentFraction(TextAnchor anchor, Axis axis) {
    // The enum lists rows of three from the upper left, so the remainder is the column and the
    // quotient the row: MiddleRight is 5, giving 1 across and 0.5 down. Reordering TextAnchor
    // breaks this.
    const int index = static_cast<int>(anchor);
    const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) / 2;
}

}  // namespace

LayoutSizes MeasureElement(const GameObject& object, Axis axis) {
    LayoutSizes sizes;
    const auto* group = object.GetComponent<LayoutGroup>();
    if (group != nullptr && group->Enabled()) {
        // An enabled group hides a graphic on the same object: a background image's own size then
        // doesn't count.
        sizes = group->Measure(axis);
    } else if (auto* graphic = object.GetComponent<Graphic>(); graphic != nullptr && graphic->Enabled()) {
        const float preferred = axis == Axis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight();
        sizes.preferred = std::max(preferred, 0.0f);
    }
    if (const auto* element = object.GetComponent<LayoutElement>(); element != nullptr && element->Enabled()) {
        const bool horizontal = axis == Axis::Horizontal;
        const float min = horizontal ? element->minWidth : element->minHeight;
        const float preferred = horizontal ? element->preferredWidth : element->preferredHeight;
        const float flexible = horizontal ? element->flexibleWidth : element->flexibleHeight;
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    // Keeps preferred at or above min, which ArrangeAxis relies on for its clamp bounds and its
    // blend between the two: min 80 with preferred 50 reports 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : GetGameObject().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        // A child without a rectangle takes no cell and no spacing.
        if (rect == nullptr) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (element != nullptr && element->Enabled() && element->ignoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

namespace {

struct ChildSizing {
    bool control;
    bool expand;
};

LayoutSizes ChildSizes(RectTransform& child, Axis axis, ChildSizing sizing) {
    LayoutSizes sizes;
    if (sizing.control) {
        sizes = MeasureElement(child.GetGameObject(), axis);
    } else {
        // With min equal to preferred, an uncontrolled child's cell never gets smaller than the
        // child is now.
        sizes.min = sizes.preferred = Along(child.Size(), axis);
    }
    // Expanding sets a floor of one share; a child that asks for 2 keeps 2.
    if (sizing.expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void PlaceChild(RectTransform& child, Axis axis, float inset, float size) {
    if (axis == Axis::Horizontal) {
        child.SetInsetAndSizeFromParentLeft(inset, size);
    } else {
        child.SetInsetAndSizeFromParentTop(inset, size);
    }
}

}  // namespace

LayoutSizes LayoutGroup::Measure(Axis axis) const {
    const bool horizontal = axis == Axis::Horizontal;
    const ChildSizing sizing{horizontal ? childControlWidth : childControlHeight,
                             horizontal ? childForceExpandWidth : childForceExpandHeight};
    const auto children = Children();
    LayoutSizes total;
    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis, sizing);
        if (axis == main_) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            // Across the main axis the children overlap in extent, so the largest one decides.
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // Three children at spacing 10 have two gaps, 20 in all. The empty check keeps the unsigned
    // size() - 1 from wrapping around.
    const float gaps = axis == main_ && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    const float pad = horizontal ? padding.left + padding.right : padding.top + padding.bottom;
    total.min += gaps + pad;
    total.preferred += gaps + pad;
    return total;
}

void LayoutGroup::Arrange() const {
    const auto children = Children();
    // Widths come first because a wrapped label's preferred height depends on the width it has
    // just been given.
    ArrangeAxis(Axis::Horizontal, children);
    ArrangeAxis(Axis::Vertical, children);
}

void LayoutGroup::ArrangeAxis(Axis axis, const std::vector<RectTransform*>& children) const {
    const bool horizontal = axis == Axis::Horizontal;
    const ChildSizing sizing{horizontal ? childControlWidth : childControlHeight,
                             horizontal ? childForceExpandWidth : childForceExpandHeight};
    const float size = Along(GetGameObject().GetComponent<RectTransform>()->Size(), axis);
    const float start = horizontal ? padding.left : padding.top;
    const float inner = size - (horizontal ? padding.left + padding.right : padding.top + padding.bottom);
    const float alignment = AlignmentFraction(childAlignment, axis);
    if (axis != main_) {
        for (RectTransform* child : children) {
            const LayoutSizes sizes = ChildSizes(*child, axis, sizing);
            // A flexible child fills the inner size, others stop at preferred, and neither goes
            // below min. With min 50 and preferred 120, an inner size of 200 gives 120, or 200 if
            // flexible; an inner size of 30 gives 50, and the alignment decides which side
            // overflows.
            const float childSize = sizing.control
                ? std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(inner, sizes.min) : sizes.preferred)
                : Along(child->Size(), axis);
            PlaceChild(*child, axis, start + (inner - childSize) * alignment, childSize);
        }
        return;
    }
    // The total includes padding and gaps, so it is compared with the full size below, not with
    // inner.
    const LayoutSizes total = Measure(axis);
    float position = start;
    // The block is aligned as a whole only when no child would take up the spare space.
    if (total.flexible == 0 && total.preferred < size) position = start + (size - total.preferred) * alignment;
    float lerp = 0;
    // How far all children grow from min towards preferred: totals of 100 and 200 in a size of 150
    // give 0.5. Below the total min it stays 0 and the children overflow. Equal totals skip the
    // division by zero.
    if (total.min != total.preferred) lerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    float flexShare = 0;
    // Space beyond preferred per unit of flexibility: 100 spare over a total of 4 is 25 each.
    if (size > total.preferred && total.flexible > 0) flexShare = (size - total.preferred) / total.flexible;
    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis, sizing);
        const float cell = sizes.min + (sizes.preferred - sizes.min) * lerp + sizes.flexible * flexShare;
        if (sizing.control) {
            PlaceChild(*child, axis, position, cell);
        } else {
            const float actual = Along(child->Size(), axis);
            // An uncontrolled child keeps its size and is aligned within its cell: 50 wide,
            // centred in a cell of 80, it starts 15 in.
            PlaceChild(*child, axis, position + (cell - actual) * alignment, actual);
        }
        // Steps by the cell, not the child's actual size, so the next child starts after any space
        // left around this one.
        position += cell + spacing;
    }
}

}  // namespace Platform::UI

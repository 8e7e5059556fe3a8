/*
 * Gives an overlay an opacity group to fade and works out where to put it so that its label lands
 * on a given point.
 */
#include "ui/answers/overlay_placement.h"

namespace Vantle::UI {

Platform::UI::CanvasGroup& OwnCanvasGroup(Platform::GameObject& object) {
    if (auto* group = object.GetComponent<Platform::UI::CanvasGroup>()) return *group;
    return *object.AddComponent<Platform::UI::CanvasGroup>();
}

Platform::Vector3 LabelCentredAt(const Platform::GameObject& overlay, const Platform::UI::LayoutGroup* layout,
                                 Platform::Vector3 position) {
    if (layout == nullptr) return position;
    const Platform::Transform& transform = overlay.GetTransform();
    // Subtracting the transformed origin leaves only the overlay's scale and rotation: a bottom
    // padding of 20 at scale 2 shifts by 20 world units.
    const Platform::Vector3 shift =
        transform.TransformPoint({0, layout->padding.bottom / 2, 0}) - transform.TransformPoint({0, 0, 0});
    return position - shift;
}

}  // namespace Vantle::UI

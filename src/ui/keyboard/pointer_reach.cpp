/*
 * Casts at the centre of the object's rectangle and walks up from whatever was hit, so a hit on a
 * descendant counts as the object. An inactive object, or one without a rectangle, is unreachable.
 */
#include "ui/keyboard/pointer_reach.h"

#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace Vantle::UI {

bool IsReachable(const Platform::GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    const Platform::UI::RectTransform* rect = object.GetComponent<Platform::UI::RectTransform>();
    if (rect == nullptr) return false;
    const Platform::GameObject* hit = Platform::UI::EventSystem::Raycast(rect->LocalToScreen(rect->GetRect().Center()));
    for (; hit != nullptr; hit = hit->Parent()) {
        if (hit == &object) return true;
    }
    return false;
}

}  // namespace Vantle::UI

/*
 * Turns pointer positions into handler calls. Each event drops dead references and, unless it is
 * ignored, finds the object under the pointer. The handler found on press is remembered, and the
 * release goes to it wherever the pointer is by then. The objects under the pointer are remembered
 * too, and each new chain of parents is compared with them to send leave and enter.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/graphic.h"

namespace Platform::UI {

namespace {

// Finds the nearest object, from the given one upwards, with an active component of the handler
// type; null when there is none.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
    for (GameObject* at = object; at != nullptr; at = at->Parent()) {
        for (Component* component : at->AllComponents()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component) != nullptr) return at;
        }
    }
    return nullptr;
}

// Calls every active component of the type on this one object. It does not climb to parents;
// FindHandler has done that beforehand.
template <class Handler, class Call>
void Send(GameObject* object, Call call) {
    if (object == nullptr) return;
    for (Component* component : object->AllComponents()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) call(*handler);
    }
}

bool Hit(const Graphic& graphic, Vector2 screen) {
    if (!graphic.RaycastTarget() || !graphic.IsActiveAndEnabled()) return false;
    if (!GroupStateOf(graphic.GetGameObject()).blocksRaycasts) return false;
    return graphic.Rect().ContainsScreenPoint(screen);
}

}  // namespace

GameObject* EventSystem::Raycast(Vector2 screen) {
    const std::vector<Graphic*> order = GraphicsInDrawOrder();
    // Backwards, because the graphic drawn last lies on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (Hit(**it, screen)) return &(*it)->GetGameObject();
    }
    return nullptr;
}

void EventSystem::PointerDown(Vector2 screen) {
    Prune();
    pressed_ = true;
    pressPosition_ = screen;
    GameObject* current = Raycast(screen);
    UpdateHover(current, screen);
    GameObject* handler = FindHandler<IPointerDownHandler>(current);
    // An object that only takes clicks still becomes the press handler, so that PointerUp can
    // match it; the press itself then calls nothing on it.
    if (handler == nullptr) handler = FindHandler<IPointerClickHandler>(current);
    pressHandler_ = handler;
    PointerEventData event{screen, screen, current, handler, nullptr};
    Send<IPointerDownHandler>(handler, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::PointerMove(Vector2 screen) {
    Prune();
    // Hover follows the pointer only while it is pressed, as with a finger on a touch screen.
    if (!pressed_) return;
    UpdateHover(Raycast(screen), screen);
}

void EventSystem::PointerUp(Vector2 screen) {
    Prune();
    if (!pressed_) return;
    pressed_ = false;
    GameObject* current = Raycast(screen);
    // Null if the object was destroyed since the press; then neither release nor click is sent.
    GameObject* handler = pressHandler_.Get();
    PointerEventData event{screen, pressPosition_, current, handler, nullptr};
    Send<IPointerUpHandler>(handler, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(current);
    // A click needs press and release to resolve to the same object. Sliding between two plain
    // children of one button still clicks; releasing over another button does not.
    if (clickHandler != nullptr && clickHandler == handler) {
        Send<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
    pressHandler_ = nullptr;
    // With no current object, everything still hovered gets its leave call.
    UpdateHover(nullptr, screen);
}

void EventSystem::UpdateHover(GameObject* current, Vector2 screen) {
    std::vector<GameObject*> now;
    for (GameObject* at = current; at != nullptr; at = at->Parent()) now.push_back(at);
    std::vector<Ref<GameObject>> kept;
    for (Ref<GameObject>& was : hovered_) {
        GameObject* object = was.Get();
        if (object == nullptr) continue;
        if (std::find(now.begin(), now.end(), object) != now.end()) {
            kept.push_back(object);
            continue;
        }
        PointerEventData event{screen, pressPosition_, current, pressHandler_.Get(), object};
        Send<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    }
    // Enter from the outermost object inwards, as the pointer crosses the borders.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        GameObject* object = *it;
        // Moving from one child to its sibling sends leave to the first and enter to the second,
        // while their shared parent hears nothing.
        const bool known = std::any_of(kept.begin(), kept.end(), [&](const Ref<GameObject>& k) { return k.Get() == object; });
        if (known) continue;
        kept.push_back(object);
        PointerEventData event{screen, pressPosition_, current, pressHandler_.Get(), object};
        Send<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
    }
    hovered_ = std::move(kept);
}

void EventSystem::Prune() {
    std::erase_if(hovered_, [](const Ref<GameObject>& r) { return r.Get() == nullptr; });
}

}  // namespace Platform::UI

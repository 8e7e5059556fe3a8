/*
 * Turns pointer events into a pressed flag and a click callback, and sets the matching tint on the
 * target graphic at each LateUpdate.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas_group.h"

namespace Platform::UI {

namespace {

constexpr Color NormalTint = Color::White();
constexpr Color PressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

bool Button::IsInteractable() const { return interactable_ && GroupStateOf(GetGameObject()).interactable; }

Graphic* Button::Target() const {
    if (Graphic* graphic = target_.Get()) return graphic;
    return GetComponent<Graphic>();
}

// A press that starts while the button is not interactable is not shown as pressed, even if the
// button is enabled before the release.
void Button::OnPointerDown(const PointerEventData&) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::LateUpdate() {
    Graphic* target = Target();
    if (target == nullptr) return;
    target->SetStateTint(!IsInteractable() ? DisabledTint : (pressed_ ? PressedTint : NormalTint));
}

}  // namespace Platform::UI

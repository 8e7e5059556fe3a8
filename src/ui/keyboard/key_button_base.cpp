/*
 * Stores a key's enabled state on its opacity group rather than in a field, so a key without a
 * group ignores attempts to disable it.
 */
#include "ui/keyboard/key_button_base.h"

namespace Vantle::UI {

bool KeyButtonBase::Interactable() const {
    const Platform::UI::CanvasGroup* group = selectable.Get();
    return group == nullptr || group->Interactable();
}

void KeyButtonBase::SetInteractable(bool interactable) {
    Platform::UI::CanvasGroup* group = selectable.Get();
    if (group == nullptr) return;
    group->SetInteractable(interactable);
    group->SetAlpha(interactable ? 1.0f : DimmedOpacity);
}

}  // namespace Vantle::UI

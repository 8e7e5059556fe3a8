/*
 * Tints the space bar's background while the pointer is over an enabled bar and sets it back to
 * white on leaving.
 */
#include "ui/keyboard/space_key_button_optimized.h"

namespace Vantle::UI {

void SpaceKeyButtonOptimized::Awake() { SpecialButtonType = SpecialKeyButtonOptimized::Type::Space; }

void SpaceKeyButtonOptimized::OnPointerEnter(const Platform::UI::PointerEventData&) {
    if (!Interactable()) return;
    if (auto* image = background.Get()) image->SetColor(HoverTint);
}

void SpaceKeyButtonOptimized::OnPointerExit(const Platform::UI::PointerEventData&) {
    // Not tied to Interactable, so a bar disabled while hovered still loses its tint.
    if (auto* image = background.Get()) image->SetColor(Platform::Color::White());
}

}  // namespace Vantle::UI

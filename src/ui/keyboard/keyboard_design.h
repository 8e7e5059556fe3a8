// The keyboard as the game screen lays it out, built in code where an editor would: a panel along
// the bottom of the screen with the key container, the key template, the space bar, the dash key
// on the left and the repeatable backspace key on the right. Setup places the keys afterwards.
#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "ui/keyboard/virtual_keyboard_optimized.h"

namespace Vantle::UI::KeyboardDesign {

// Height of the keyboard panel: four rows of keys with their margins.
inline constexpr float PanelHeight = 300;

// The keyboard under `parent`, anchored to its bottom edge and as wide as it; `canvas` is the
// screen's root rectangle, whose width sizes the keys. Call Setup on the result to make the keys.
VirtualKeyboardOptimized& Build(Platform::GameObject& parent, Platform::UI::RectTransform& canvas);

// One letter key under `parent`, as the keyboard's template makes it.
KeyButtonOptimized* MakeLetterKey(Platform::GameObject& parent);

}  // namespace Vantle::UI::KeyboardDesign

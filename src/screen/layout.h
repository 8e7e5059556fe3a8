// Small placement helpers for the screens built in code.
#pragma once

#include "platform/core/color.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/vector.h"

namespace Vantle::Screens::Layout {

// The screen's navy background.
inline constexpr Platform::Color Background{0x1E / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1};

// Anchors the object at one point of its parent, with its pivot, position and size.
Platform::UI::RectTransform& PlaceAt(Platform::GameObject& object, Platform::Vector2 anchor, Platform::Vector2 pivot,
                                     Platform::Vector2 position, Platform::Vector2 size);
// Makes the object fill its parent.
Platform::UI::RectTransform& Stretch(Platform::GameObject& object);

}  // namespace Vantle::Screens::Layout

// The screen as the interface sees it: its size in logical pixels and its safe area (the part not
// covered by a notch or rounded corners), in screen points from the bottom-left corner. On a
// desktop the safe area is the whole window; the build setting SimulatedNotchTop takes a band
// off the top to try a phone notch.
#pragma once

#include "platform/ui/rect_transform.h"

namespace Platform::UI::Screen {

float Width();
float Height();
Rect SafeArea();
// Target pixels per logical pixel of the display showing the interface (text is measured and
// rasterised at this density so that a measured width is the drawn width).
float Density();
void SetDensity(float density);

// Set by the host that shows the interface (window or off-screen target).
void SetSize(float width, float height);
// Overrides the top inset (tests of safe-area code); a negative value restores the build setting.
void SetNotchTop(float inset);

}  // namespace Platform::UI::Screen

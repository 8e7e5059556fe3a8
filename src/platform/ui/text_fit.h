// Shrink-to-fit for text that must keep to its box (titles, one-line labels), as rich-text
// auto-size does: the text is set smaller, down to a minimum, until it fits. It only measures;
// rasterising stays with the label's drawing.
#pragma once

#include "platform/ui/text_layout.h"

namespace Platform::UI {

// Whether the text at the settings' size fits their box (on one line when not wrapping); a box
// of no height limits the width only.
bool FitsBox(const TextSettings& settings, float density = 1);

// The largest size, from the settings' own down to `minimumSize` in whole points, at which the
// text fits its box; `minimumSize` when even that does not fit.
float FitFontSize(const TextSettings& settings, float minimumSize, float density = 1);

}  // namespace Platform::UI

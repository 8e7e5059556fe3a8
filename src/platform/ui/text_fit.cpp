#include "platform/ui/text_fit.h"

#include <cmath>

namespace Platform::UI {

namespace {

// Glyph edges land on whole pixels: a text within half a pixel of its box fits it.
constexpr float Slack = 0.5f;

TextSettings AtSize(TextSettings settings, float size) {
    settings.size = size;
    return settings;
}

}  // namespace

bool FitsBox(const TextSettings& settings, float density) {
    const TextExtent extent = MeasureText(settings, density);
    if (settings.width > 0 && extent.width > settings.width + Slack) return false;
    return settings.height <= 0 || extent.height <= settings.height + Slack;
}

float FitFontSize(const TextSettings& settings, float minimumSize, float density) {
    if (minimumSize >= settings.size || FitsBox(settings, density)) return settings.size;
    // Whole points between the minimum and the size that does not fit: `fits` always fits (or
    // is the minimum), `tooLarge` never does.
    float fits = minimumSize;
    float tooLarge = std::ceil(settings.size);
    while (tooLarge - fits > 1) {
        const float middle = std::floor((fits + tooLarge) / 2);
        if (middle <= fits) break;
        if (FitsBox(AtSize(settings, middle), density)) {
            fits = middle;
        } else {
            tooLarge = middle;
        }
    }
    return fits;
}

}  // namespace Platform::UI

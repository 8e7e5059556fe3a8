/*
 * Holds the one process-wide record of screen size, density and top inset, and derives the safe
 * area from it.
 */
#include "platform/ui/screen.h"

#include <algorithm>

#include "build_settings.h"

namespace Platform::UI::Screen {

namespace {

struct State {
    float width = 540;
    float height = 960;
    // Negative means no override, so 0 is a real inset of nothing.
    float notchOverride = -1;
    float density = 1;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

float Width() { return Current().width; }
float Height() { return Current().height; }

Rect SafeArea() {
    const State& state = Current();
    const float notch = state.notchOverride >= 0 ? state.notchOverride : static_cast<float>(BuildSettings::SimulatedNotchTop);
    const float top = std::clamp(notch, 0.0f, state.height);
    return {0, 0, state.width, state.height - top};
}

void SetSize(float width, float height) {
    Current().width = std::max(width, 0.0f);
    // Keeping the height at 0 or more also keeps the clamp bounds in SafeArea in order.
    Current().height = std::max(height, 0.0f);
}

float Density() { return Current().density; }
void SetDensity(float density) { Current().density = density > 0 ? density : 1; }

void SetNotchTop(float inset) { Current().notchOverride = inset; }

}  // namespace Platform::UI::Screen

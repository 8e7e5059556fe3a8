/*
 * Start fits the rectangle once, then Update compares the safe area with the last one fitted and
 * refits only on a difference.
 */
#include "framework/util/safe_area_fitter.h"

#include "platform/ui/screen.h"

namespace Ombrel::Tools {

void SafeAreaFitter::Awake() { _rectTransform = &Platform::UI::RectOf(GetGameObject()); }

void SafeAreaFitter::Start() { FitSafeArea(); }

void SafeAreaFitter::Update() {
    if (Platform::UI::Screen::SafeArea() != _lastSafeArea) FitSafeArea();
}

void SafeAreaFitter::FitSafeArea() {
    using Platform::UI::Screen::Height;
    using Platform::UI::Screen::Width;
    // Stored before the size check, so an unchanged area on an empty screen is not retried each
    // frame.
    _lastSafeArea = Platform::UI::Screen::SafeArea();
    // A screen without size (a window minimised to nothing) has no fractions to anchor to.
    if (Width() <= 0 || Height() <= 0) return;
    const Platform::UI::Rect& area = _lastSafeArea;
    // On a 1000 by 2000 screen, an area at y 100 with height 1900 gives vertical anchors 0.05 and
    // 1.
    _rectTransform->SetAnchors({area.x / Width(), area.y / Height()},
                               {(area.x + area.width) / Width(), (area.y + area.height) / Height()});
}

bool SafeAreaFitter::HasTopSafeArea() { return Platform::UI::Screen::SafeArea().y > 0; }

}  // namespace Ombrel::Tools

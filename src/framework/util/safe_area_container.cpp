/*
 * Sets the rectangle's offsets once, from the screen's safe area under an overlay canvas, or else
 * from the fixed insets where OniPhoneX holds. Awake must run before Start, which writes through
 * the pointer stored there.
 */
#include "framework/util/safe_area_container.h"

#include "framework/util/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace Korvane::Core::UI {

void SafeAreaContainer::Awake() { mRectTransform = &Platform::UI::RectOf(GetGameObject()); }

void SafeAreaContainer::Start() {
    Platform::GameObject* parent = GetGameObject().Parent();
    const auto* canvas = GetComponentInParent<Platform::UI::Canvas>();
    if (parent == nullptr || canvas == nullptr) return;
    if (canvas->Mode() != Platform::UI::RenderMode::ScreenSpaceOverlay) {
        if (Utilities::Device::OniPhoneX()) {
            mRectTransform->SetOffsetMin({insets.left, insets.bottom});
            // The upper offsets count from the parent's top right corner, so moving inwards takes
            // negative values.
            mRectTransform->SetOffsetMax({-insets.right, -insets.top});
        }
        return;
    }
    const Platform::UI::RectTransform& parentRect = Platform::UI::RectOf(*parent);
    const Platform::UI::Rect safeArea = Platform::UI::Screen::SafeArea();
    const Platform::UI::Rect parentBounds = parentRect.GetRect();
    // Subtracting the parent's own corner turns a local position into an offset, zero where both
    // corners coincide.
    mRectTransform->SetOffsetMin(parentRect.ScreenToLocal(safeArea.Min()) - parentBounds.Min());
    mRectTransform->SetOffsetMax(parentRect.ScreenToLocal(safeArea.Max()) - parentBounds.Max());
}

}  // namespace Korvane::Core::UI

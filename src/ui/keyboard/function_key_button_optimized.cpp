/*
 * Dresses an icon key and its side bubble for one end of a row. Link stores the letter width and
 * then lays the key out, because the bubble's reach is computed from that width; the pointer
 * entering or leaving only switches the bubble's opacity.
 */
#include "ui/keyboard/function_key_button_optimized.h"

namespace Vantle::UI {

namespace {

constexpr float SideReach = 0.394f;
constexpr float HalfMargin = 2.5f;

void HidePicture(Platform::UI::Image* image) {
    if (image == nullptr) return;
    image->SetSprite(std::nullopt);
    image->SetEnabled(false);
}

// A missing sprite hides the image, so a relinked key never keeps the picture of its former type.
void ShowPicture(Platform::UI::Image* image, const std::optional<Platform::UI::Sprite>& sprite) {
    if (image == nullptr) return;
    if (!sprite) {
        HidePicture(image);
        return;
    }
    image->SetSprite(*sprite);
    image->SetEnabled(true);
    image->SetNativeSize();
}

}  // namespace

void SpecialKeyButtonOptimized::Link(Type type, Position position, float letterWidth, const std::function<void(Type)>&) {
    _letterWidth = letterWidth;
    SpecialButtonType = type;
    RefreshLayout(type, position);
}

void SpecialKeyButtonOptimized::Unlink() {
    HidePicture(icon.Get());
    HidePicture(zoomIcon.Get());
}

void SpecialKeyButtonOptimized::ShowZoom() {
    if (!Interactable()) return;
    if (auto* group = zoomCanvasGroup.Get()) group->SetAlpha(1);
}

// Not tied to the enabled flag, so a bubble already open can still close after the key is
// disabled.
void SpecialKeyButtonOptimized::DismissZoom() {
    if (auto* group = zoomCanvasGroup.Get()) group->SetAlpha(0);
}

std::optional<Platform::UI::Sprite> SpecialKeyButtonOptimized::GetIconForType(Type type, bool zoomed) const {
    const std::vector<Platform::UI::Sprite>& sprites = zoomed ? zoomIconSprites : iconSprites;
    const auto index = static_cast<std::int32_t>(type);
    // Space has index 2, so a set of two pictures yields none for it and the image is hidden.
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return std::nullopt;
    return sprites[static_cast<std::size_t>(index)];
}

void SpecialKeyButtonOptimized::RefreshLayout(Type type, Position position) {
    ShowPicture(icon.Get(), GetIconForType(type, false));
    ShowPicture(zoomIcon.Get(), GetIconForType(type, true));
    auto* bubble = zoom.Get();
    if (bubble == nullptr) return;
    Platform::UI::RectTransform& rect = bubble->Rect();
    // For a letter width of 40, outer is 0.394 · 40 + 2.5 = 18.26: a left key's bubble starts 2.5
    // inside the key and ends 18.26 past its right edge, and a right key's is the mirror image.
    const float outer = SideReach * _letterWidth + HalfMargin;
    const bool right = position == Position::Right;
    rect.SetOffsetMin({right ? -outer : HalfMargin, rect.OffsetMin().y});
    rect.SetOffsetMax({right ? -HalfMargin : outer, rect.OffsetMax().y});
    const float scaleX = right ? -1.0f : 1.0f;
    const Platform::Vector3 scale = rect.GetTransform().LocalScale();
    rect.GetTransform().SetLocalScale({scaleX, scale.y, scale.z});
    // The icon is a child of the bubble, so flipping it as well cancels the bubble's flip and it
    // reads the right way round.
    if (auto* image = zoomIcon.Get()) {
        const Platform::Vector3 iconScale = image->GetTransform().LocalScale();
        image->GetTransform().SetLocalScale({scaleX, iconScale.y, iconScale.z});
    }
}

void SpecialKeyButtonOptimized::OnPointerEnter(const Platform::UI::PointerEventData&) { ShowZoom(); }

void SpecialKeyButtonOptimized::OnPointerExit(const Platform::UI::PointerEventData&) { DismissZoom(); }

}  // namespace Vantle::UI

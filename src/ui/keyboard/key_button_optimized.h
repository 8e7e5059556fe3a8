// A letter key: shows its letter and, while the finger is over it, a magnified bubble above it.
// It types nothing itself; the keyboard decides on release (virtual_keyboard_optimized.h).
#pragma once

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/sprite.h"
#include "ui/keyboard/key_button_base.h"

namespace Vantle::UI {

class KeyButtonOptimized : public KeyButtonBase,
                           public Platform::UI::IPointerEnterHandler,
                           public Platform::UI::IPointerExitHandler {
public:
    // Shape of the zoom bubble: a side bubble for the ends of a row, a centred one between.
    enum class Position : std::int32_t { Left = 0, Middle = 1, Right = 2 };

    Platform::Ref<Platform::UI::Label> label;
    Platform::Ref<Platform::UI::Label> zoomLabel;
    Platform::Ref<Platform::UI::CanvasGroup> zoomCanvasGroup;
    Platform::Ref<Platform::UI::RectTransform> zoomRectTransform;
    Platform::Ref<Platform::UI::Image> zoom;
    Platform::UI::Sprite zoomSprite;
    Platform::UI::Sprite zoomSideSprite;

    // Keeps the character and the keyboard's letter width, and lays the key out for `position`.
    void Link(char16_t character, Position position, float letterWidth);
    // The character the key types.
    char16_t GetLetter() const { return _character; }
    // Shows the bubble, only while the key is enabled.
    void ShowZoom();
    void DismissZoom();
    // Both labels show `letter`; the bubble takes the extent and picture of `position`.
    void RefreshLayout(const std::u16string& letter, Position position);

    void OnPointerEnter(const Platform::UI::PointerEventData& event) override;
    void OnPointerExit(const Platform::UI::PointerEventData& event) override;

private:
    void BringAboveTheOtherLetters();

    char16_t _character = 0;
    float _letterWidth = 0;
};

}  // namespace Vantle::UI

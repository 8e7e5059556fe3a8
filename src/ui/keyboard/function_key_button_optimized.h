// Backspace and dash: an icon key with a side zoom bubble. Whether holding it repeats is a
// design flag (`repeatable`); the keyboard runs the repeat.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/sprite.h"
#include "ui/keyboard/key_button_base.h"

namespace Vantle::UI {

class SpecialKeyButtonOptimized : public KeyButtonBase,
                                  public Platform::UI::IPointerEnterHandler,
                                  public Platform::UI::IPointerExitHandler {
public:
    enum class Type : std::int32_t { Backspace = 0, Dash = 1, Space = 2 };
    enum class Position : std::int32_t { Left = 0, Right = 1 };

    Platform::Ref<Platform::UI::CanvasGroup> zoomCanvasGroup;
    Platform::Ref<Platform::UI::Image> icon;
    Platform::Ref<Platform::UI::Image> zoom;
    Platform::Ref<Platform::UI::Image> zoomIcon;
    // Pictures by Type (index 0 backspace, 1 dash).
    std::vector<Platform::UI::Sprite> iconSprites;
    std::vector<Platform::UI::Sprite> zoomIconSprites;
    // Holding the key fires it again and again.
    bool repeatable = false;
    Type SpecialButtonType = Type::Backspace;

    // Keeps the width and type and lays the key out. The callback is not kept: the keyboard
    // dispatches every press itself.
    void Link(Type type, Position position, float letterWidth, const std::function<void(Type)>& callback = {});
    // Removes both icons.
    void Unlink();
    void ShowZoom();
    void DismissZoom();
    // The picture for `type`, none when the set has no picture at that index.
    std::optional<Platform::UI::Sprite> GetIconForType(Type type, bool zoomed) const;
    void RefreshLayout(Type type, Position position);

    void OnPointerEnter(const Platform::UI::PointerEventData& event) override;
    void OnPointerExit(const Platform::UI::PointerEventData& event) override;

private:
    float _letterWidth = 0;
};

}  // namespace Vantle::UI

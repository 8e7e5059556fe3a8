// The space bar: its background turns light grey while the finger is over it.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "ui/keyboard/key_button_base.h"
#include "ui/keyboard/function_key_button_optimized.h"

namespace Vantle::UI {

// The handlers here only tint. The press itself is reported by the keyboard, whose OnPointerUp
// finds this component under the finger.
class SpaceKeyButtonOptimized : public KeyButtonBase,
                                public Platform::UI::IPointerEnterHandler,
                                public Platform::UI::IPointerExitHandler {
public:
    // 222 / 255 is about 0.87 in each colour channel, at full opacity.
    static constexpr Platform::Color HoverTint{222.0f / 255.0f, 222.0f / 255.0f, 222.0f / 255.0f, 1.0f};

    // May stay unset: both handlers check it before tinting.
    Platform::Ref<Platform::UI::Image> background;
    // Awake writes Space again, so a value assigned before it runs does not last.
    SpecialKeyButtonOptimized::Type SpecialButtonType = SpecialKeyButtonOptimized::Type::Space;

    void OnPointerEnter(const Platform::UI::PointerEventData& event) override;
    void OnPointerExit(const Platform::UI::PointerEventData& event) override;

protected:
    void Awake() override;
};

}  // namespace Vantle::UI

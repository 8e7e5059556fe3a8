// Pulses a highlight over a cell when the player types an answer that was already found: it
// swells in and fades away again, in 2·d after its delay.
#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

class HighlightAnimator : public Platform::Component {
public:
    static constexpr float PeakScale = 1.25f;

    Platform::Ref<Platform::UI::Label> label;
    Platform::Ref<Platform::UI::RectTransform> background;

    // Cancels the highlight's tweens; opacity 0, background scale 0.
    void Prepare();
    // Shows `answer` at `position`, swelling and fading in over d and back out over d.
    void Bounce(const std::u16string& answer, Platform::Vector3 position, float duration, float delay,
                std::function<void()> onComplete = {});

    float Opacity() const;

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    Platform::Ref<Platform::UI::HorizontalLayoutGroup> _horizontalLayout;
};

}  // namespace Vantle::UI

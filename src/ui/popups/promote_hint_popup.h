// Points at the hint button: a copy of the button's picture where the button is, and an arrow
// beside it, over the dimmed screen.
#pragma once

#include "platform/ui/canvas_group.h"
#include "platform/core/vector.h"
#include "ui/popups/action_popup.h"

namespace Vantle::UI {

class PromoteHintPopup : public ActionPopup {
public:
    // Units between the joker copy and the arrow, to its right in the popup's own axes.
    static constexpr float ArrowOffset = 80;

    Platform::Ref<Platform::UI::CanvasGroup> arrow;
    Platform::Ref<Platform::UI::CanvasGroup> joker;

    // Builds the popup, hidden, under `canvas`.
    static PromoteHintPopup& Create(Platform::GameObject& canvas);

    // Shows the joker copy at `jokerPosition` (world) with the arrow, animated, and keeps
    // `callback` for the action button.
    void Display(Platform::Vector3 jokerPosition, Callback callback);
    using ActionPopup::Display;

protected:
    // The endless bounce belongs to the popup: it ends when the popup hides.
    void OnDisable() override;

private:
    void Reset();
    void Animate();
};

}  // namespace Vantle::UI

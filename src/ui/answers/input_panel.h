// Fades the whole input area (field, hint button, validate button, keyboard) in and out between
// levels. It changes only opacity; interaction is switched by the game screen.
#pragma once

#include <functional>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace Vantle::UI {

class InputPanel : public Platform::Component {
public:
    static constexpr double FadeDuration = 0.35;
    static constexpr double DismissStagger = 0.175;

    Platform::Ref<Platform::UI::CanvasGroup> canvasGroupInput;
    Platform::Ref<Platform::UI::CanvasGroup> canvasGroupHintButton;
    Platform::Ref<Platform::UI::CanvasGroup> canvasGroupValidateButton;
    Platform::Ref<Platform::UI::CanvasGroup> canvasGroupVirtualKeyboard;

    // All four fade in over 0.35 s; onComplete (may be empty) when the keyboard's fade ends.
    void Show(std::function<void()> onComplete = {});
    // The keyboard fades out over 0.35 s, the other three 0.175 s later; onComplete when the
    // validate button's fade ends (0.525 s).
    void Dismiss(std::function<void()> onComplete = {});
};

}  // namespace Vantle::UI

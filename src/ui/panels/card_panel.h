// The card that shows the level: shown in its resting place, or thrown off to the upper right.
#pragma once

#include <functional>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Vantle::UI {

class CardPanel : public Platform::Component {
public:
    // The card's resting place and size.
    Platform::Ref<Platform::UI::RectTransform> backgroundCardPanel;
    // The screen's rectangle.
    Platform::Ref<Platform::UI::RectTransform> canvasRectTransform;

    // Shows the card in place (fading in over 0.25 s) or throws it off (0.25 s); onComplete at the
    // end. A new toggle cancels the movement of the previous one.
    void Toogle(bool enable, std::function<void()> onComplete = {});

protected:
    void Awake() override;

private:
    void Show(std::function<void()> onComplete);
    void ThrowOff(std::function<void()> onComplete);

    Platform::UI::RectTransform* _rectTransform = nullptr;
    Platform::UI::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Vantle::UI

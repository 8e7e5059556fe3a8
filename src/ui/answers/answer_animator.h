// The answer bubble: a pill-shaped label that pops up where the guess was typed, flies across
// the screen with a trail, and grows into the answer over its cell before vanishing. Every
// operation first resets the bubble, cutting short whatever ran before; each lasts delay + d.
#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/media/particles.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

class AnswerAnimator : public Platform::Component {
public:
    Platform::Ref<Platform::TrailRenderer> trail;
    Platform::Ref<Platform::UI::Label> label;
    // Its preferred width is the bubble's width; its minimum width is the empty pill's.
    Platform::Ref<Platform::UI::LayoutElement> layoutElement;

    // Cancels the bubble's tweens; opacity 0, scale 1, trail hidden.
    void Prepare();
    // Pops up at `position` with the answer, then shrinks to an empty pill.
    void DisplayAndShrink(const std::u16string& answer, Platform::Vector3 position, float duration, float delay,
                          std::function<void()> onComplete = {});
    // The empty pill at `position` grows into the answer, then fades and shrinks away.
    void ExpandAndHide(const std::u16string& answer, Platform::Vector3 position, float duration, float delay,
                       std::function<void()> onComplete = {});
    // Flies to `position` with the trail; optionally fades out at the end.
    void MoveTo(Platform::Vector3 position, float duration, float delay, bool hideWhenFinished,
                std::function<void()> onComplete = {});
    // The label's one-line width plus the layout's left and right margins.
    float GetLayoutMaxWidth() const;

    // The bubble's opacity now.
    float Opacity() const;

protected:
    void Awake() override;

private:
    void PlaceAt(Platform::Vector3 position);
    Platform::Vector3 Placed(Platform::Vector3 position) const;
    float MinWidth() const;
    void SetWidth(float width);
    void SetLabelOpacity(float opacity);
    void ShowTrail(bool shown);

    Platform::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    Platform::Ref<Platform::UI::HorizontalLayoutGroup> _horizontalLayout;
};

}  // namespace Vantle::UI

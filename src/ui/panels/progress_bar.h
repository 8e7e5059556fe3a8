// The points bar of the progress panel: a fill over a track with a marker riding on its end and
// the value written beside it.
#pragma once

#include <functional>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Vantle::UI {

class ProgressBar : public Platform::Component {
public:
    // The fill, anchored at the track's left edge; its width shows the value.
    Platform::Ref<Platform::UI::RectTransform> content;
    // The full track.
    Platform::Ref<Platform::UI::RectTransform> container;
    // The marker on the end of the fill, anchored and pivoted at its left edge.
    Platform::Ref<Platform::UI::RectTransform> indicator;
    Platform::Ref<Platform::UI::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::UI::Label> counterLabel;
    // Space kept free at the track's ends.
    float sideMargin = 6;

    // Shows `value` (clamped to the range) at once.
    void SetValue(float value, float minValue, float maxValue);
    // Shows `value` at once, or runs there linearly from what the bar shows now over `duration`;
    // then `completion`. A new call replaces a running one.
    void RefreshValue(float value, float minValue, float maxValue, bool animated, float duration,
                      std::function<void()> completion = {});
    // The value the fill's width stands for on the range.
    float ShownValue(float minValue, float maxValue) const;

private:
    float Track() const;
};

}  // namespace Vantle::UI

/*
 * Maps a value on a range to a fill width, a marker position and a number, and back again.
 * SetValue does the drawing; RefreshValue either calls it once or tweens through it, starting from
 * the value ShownValue recovers from the fill's present width. Both directions rest on the same
 * track length, so a change to one formula has to be matched in the other.
 */
#include "ui/panels/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"
#include "platform/sequences/tween.h"
#include "ui/panels/completion.h"

namespace Vantle::UI {

namespace {

using Platform::UI::Axis;

// The share of the range `value` covers; a range without extent counts as full once reached, so
// that an empty rank neither divides by zero nor hides its reward.
float Share(float value, float minValue, float maxValue) {
    if (!(maxValue > minValue)) return value >= maxValue ? 1.0f : 0.0f;
    return (value - minValue) / (maxValue - minValue);
}

float Clamp(float value, float minValue, float maxValue) {
    if (std::isnan(value)) return minValue;
    // std::clamp is undefined when the lower bound exceeds the upper, so a range without extent
    // gives maxValue.
    return maxValue > minValue ? std::clamp(value, minValue, maxValue) : maxValue;
}

}  // namespace

float ProgressBar::Track() const {
    const float containerWidth = container ? container->Size().x : 0;
    const float indicatorWidth = indicator ? indicator->Size().x : 0;
    return containerWidth - indicatorWidth - sideMargin;
}

void ProgressBar::SetValue(float value, float minValue, float maxValue) {
    const float shown = Clamp(value, minValue, maxValue);
    const float indicatorWidth = indicator ? indicator->Size().x : 0;
    // With a container of 300, a marker of 30 and a margin of 6 the track is 264: half the range
    // gives 36 + 132 = 168, the full range 300.
    const float fill = indicatorWidth + sideMargin + Track() * Share(shown, minValue, maxValue);
    if (auto* fillRect = content.Get()) fillRect->SetSizeWithCurrentAnchors(Axis::Horizontal, fill);
    if (auto* marker = indicator.Get()) {
        const float containerWidth = container ? container->Size().x : 0;
        // In that example a full fill would put the marker at 270; it stops at 264. The max keeps
        // the bounds in order on a narrow container.
        const float highest = std::max(sideMargin, containerWidth - sideMargin - indicatorWidth);
        marker->SetAnchoredPosition({std::clamp(fill - indicatorWidth, sideMargin, highest), marker->AnchoredPosition().y});
    }
    // The current rounding mode rounds halves to even.
    if (auto* counter = counterLabel.Get()) {
        counter->SetText(Platform::Text::ToUtf16(std::to_string(static_cast<long long>(std::nearbyint(shown)))));
    }
}

float ProgressBar::ShownValue(float minValue, float maxValue) const {
    const float track = Track();
    if (!content || track <= 0) return minValue;
    const float indicatorWidth = indicator ? indicator->Size().x : 0;
    // Inverse of SetValue: (168 - 36) / 264 is 0.5 again.
    const float share = (content->Size().x - indicatorWidth - sideMargin) / track;
    return minValue + share * (maxValue - minValue);
}

void ProgressBar::RefreshValue(float value, float minValue, float maxValue, bool animated, float duration,
                               std::function<void()> completion) {
    Platform::Tweens::CancelAll(this);
    if (!animated) {
        SetValue(value, minValue, maxValue);
        if (completion) completion();
        return;
    }
    // The target is not clamped, but each step is: running from 50 to 150 on a range of 0 to 100
    // fills the bar at half the duration.
    Platform::Tweens::Value<float>(this, ShownValue(minValue, maxValue), value, std::max(duration, 0.0f),
                                   [this, minValue, maxValue](float at) { SetValue(at, minValue, maxValue); })
        .OnComplete(WhenSet(std::move(completion)));
}

}  // namespace Vantle::UI

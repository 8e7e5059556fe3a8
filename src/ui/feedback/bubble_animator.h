// The bubble over the level's picture that a guess bursts into: it pops up, turns into its burst
// picture and fades away, optionally with a shockwave ring.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

class BubbleAnimator : public Platform::Component {
public:
    Platform::Ref<Platform::UI::Image> bubble;
    // Opacity groups of the ring and of the bubble; their objects are scaled.
    Platform::Ref<Platform::UI::CanvasGroup> shockwave;
    Platform::Ref<Platform::UI::CanvasGroup> bubbleCanvas;
    std::optional<Platform::UI::Sprite> bubbleWaitSprite;
    std::optional<Platform::UI::Sprite> bubbleRevealSprite;
    // Rects that place the bubble over the picture.
    Platform::Ref<Platform::UI::RectTransform> picture;
    Platform::Ref<Platform::UI::RectTransform> backgroundCardPanel;
    Platform::Ref<Platform::UI::RectTransform> canvas;

    // Back to the resting place, hidden, tweens cancelled.
    void Prepare();
    // After `delay` the bubble pops up (0.4·d) and bursts (0.33·d); with the shockwave the ring
    // spreads at the burst (0.6·d). onComplete at delay + d with the ring, else delay + 0.73·d.
    void Reveal(bool withShockwave, float duration, float delay, std::function<void()> onComplete = {});
    // World position of the resting place.
    Platform::Vector3 Position() const;

private:
    void CancelTweens();
    void Burst(bool withShockwave, float duration, std::function<void()> onComplete);
    void ShowSprite(const std::optional<Platform::UI::Sprite>& sprite);
};

}  // namespace Vantle::UI

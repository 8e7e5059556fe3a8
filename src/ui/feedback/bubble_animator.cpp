/*
 * Plays the bubble's animation as two chained phases. Reveal resets everything through Prepare and
 * pops the bubble up with its waiting picture; when that ends, Burst swaps the picture, enlarges
 * the bubble while fading it, and may spread a ring. The caller's callback is handed from phase to
 * phase and attached to the tween that finishes last.
 */
#include "ui/feedback/bubble_animator.h"

#include "ui/panels/group_tweens.h"
#include "ui/feedback/picture_spot.h"
#include "ui/panels/completion.h"

namespace Vantle::UI {

namespace {

using Platform::Ease;
namespace Fx = GroupTweens;

// All lengths are shares of the duration passed to Reveal. With duration 1 and delay 0.5 the pop
// runs from 0.5 to 0.9, the burst's fade to 1.2, its growth from 0.93 to 1.23, and the ring from
// 0.9 to 1.5.
constexpr double PopShare = 0.4;
constexpr double BurstShare = 0.3;
constexpr double BurstScaleDelayShare = 0.03;
constexpr double ShockwaveShare = 0.6;
constexpr float BurstScale = 1.5f;

void Hide(Platform::UI::CanvasGroup* group) {
    if (group == nullptr) return;
    group->SetAlpha(0);
    group->GetTransform().SetLocalScale(Platform::Vector3::Zero());
}

}  // namespace

Platform::Vector3 BubbleAnimator::Position() const { return PictureSpot(backgroundCardPanel.Get(), picture.Get()); }

void BubbleAnimator::CancelTweens() {
    if (auto* ring = shockwave.Get()) Fx::CancelGroup(*ring);
    if (auto* group = bubbleCanvas.Get()) Fx::CancelGroup(*group);
}

void BubbleAnimator::ShowSprite(const std::optional<Platform::UI::Sprite>& sprite) {
    if (auto* image = bubble.Get()) {
        image->SetSprite(sprite);
        // The waiting and burst pictures may differ in size, so the rect is fitted again after
        // each swap.
        image->SetNativeSize();
    }
}

void BubbleAnimator::Prepare() {
    // Tweens still running from an earlier reveal would overwrite the hidden state set below.
    CancelTweens();
    GetTransform().SetPosition(Position());
    Hide(shockwave.Get());
    Hide(bubbleCanvas.Get());
    ShowSprite(bubbleWaitSprite);
}

void BubbleAnimator::Reveal(bool withShockwave, float duration, float delay, std::function<void()> onComplete) {
    // Prepare's zero opacity and scale also keep the bubble out of sight while the delay runs.
    Prepare();
    Platform::UI::CanvasGroup* group = bubbleCanvas.Get();
    if (group == nullptr) {
        // Without a bubble there is no tween to carry the callback, so it runs at once, without
        // the delay.
        WhenSet(std::move(onComplete))();
        return;
    }
    const double d = duration;
    Fx::Fade(*group, 0, 1, PopShare * d).SetDelay(delay).SetEase(Ease::OutBack);
    Fx::ScaleFrom(group->GetGameObject(), 0, 1, PopShare * d)
        .SetDelay(delay)
        .SetEase(Ease::OutBack)
        .OnComplete([this, withShockwave, duration, done = std::move(onComplete)]() mutable {
            Burst(withShockwave, duration, std::move(done));
        });
}

void BubbleAnimator::Burst(bool withShockwave, float duration, std::function<void()> onComplete) {
    Platform::UI::CanvasGroup* group = bubbleCanvas.Get();
    Platform::UI::CanvasGroup* ring = withShockwave ? shockwave.Get() : nullptr;
    const double d = duration;
    ShowSprite(bubbleRevealSprite);
    Fx::FadeTo(*group, 0, BurstShare * d).SetEase(Ease::OutCirc);
    Platform::Tween grow = Fx::ScaleFrom(group->GetGameObject(), 1, BurstScale, BurstShare * d)
                               .SetDelay(BurstScaleDelayShare * d)
                               .SetEase(Ease::OutCirc);
    // Also taken when a shockwave was asked for but none is assigned. The growth then ends last,
    // at 0.33 of the duration against 0.3 for the fade, so it carries the callback; a ring, at
    // 0.6, outlasts both.
    if (ring == nullptr) {
        grow.OnComplete(WhenSet(std::move(onComplete)));
        return;
    }
    Fx::Fade(*ring, 1, 0, ShockwaveShare * d).SetEase(Ease::OutCirc);
    Fx::ScaleFrom(ring->GetGameObject(), 0, BurstScale, ShockwaveShare * d)
        .SetEase(Ease::OutCirc)
        .OnComplete(WhenSet(std::move(onComplete)));
}

}  // namespace Vantle::UI

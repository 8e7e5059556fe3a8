/*
 * Flies one coin in two legs: Explode springs it out to a random point, and FlyInto then carries
 * it to the target while it shrinks. Opacity doubles as the sign that a coin is in flight, which
 * IsVisible reports to the burst's owner. A flight ends with the coin shrunk to nothing, and
 * Explode restores neither scale nor running tweens, so Prepare must come before each new flight.
 */
#include "ui/popups/coin_particle_animator.h"

#include <utility>

#include "platform/core/random.h"
#include "platform/core/transform_tweens.h"
#include "platform/sequences/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI {

namespace {

constexpr float CoinSize = 40;

}  // namespace

CoinParticleAnimator& CoinParticleAnimator::Create(Platform::GameObject& parent) {
    Platform::GameObject& object = Platform::UI::CreateUIObject("Coin", parent);
    PopupDesign::Place(object, {0, 0}, {CoinSize, CoinSize});
    Platform::GameObject& trailObject = Platform::UI::CreateUIObject("Trail", object);
    auto* trailRenderer = trailObject.AddComponent<Platform::TrailRenderer>();
    trailRenderer->time = 0.25f;
    trailRenderer->startWidth = 14;
    trailRenderer->startColor = PopupDesign::Gold.WithAlpha(0.8f);
    // The same gold at zero opacity, so the tail fades out without changing hue.
    trailRenderer->endColor = PopupDesign::Gold.WithAlpha(0);
    trailRenderer->SetRaycastTarget(false);
    PopupDesign::PictureImage(object, "Picture", PopupDesign::LoadSprite("ui/popups/coin.svg"), {0, 0}, {CoinSize, CoinSize});
    auto* coin = object.AddComponent<CoinParticleAnimator>();
    coin->trail = trailRenderer;
    // Comes after the trail is assigned, since Prepare also silences and clears the trail.
    coin->Prepare();
    return *coin;
}

Platform::UI::CanvasGroup& CoinParticleAnimator::Group() {
    if (!_canvasGroup) {
        auto* group = GetComponent<Platform::UI::CanvasGroup>();
        if (!group) group = GetGameObject().AddComponent<Platform::UI::CanvasGroup>();
        // Keeps flying coins from catching presses meant for what lies beneath them.
        group->SetBlocksRaycasts(false);
        _canvasGroup = group;
    }
    return *_canvasGroup.Get();
}

void CoinParticleAnimator::Prepare() {
    // Movement and scale tweens belong to the object, the fade to its group, so both are
    // cancelled. This goes first, or a running tween could overwrite the values reset below.
    Platform::Tweens::CancelAll(&GetGameObject());
    Platform::Tweens::CancelAll(&Group());
    if (auto* line = trail.Get()) {
        line->SetEmitting(false);
        line->Clear();
    }
    GetTransform().SetLocalScale({1, 1, 1});
    Group().SetAlpha(0);
}

bool CoinParticleAnimator::IsVisible() const { return _canvasGroup && _canvasGroup->Alpha() > 0; }

void CoinParticleAnimator::Explode(Platform::Vector3 center, Platform::Vector3 target, float radius, float duration,
                                   float delay, Callback onComplete) {
    GetTransform().SetPosition(center);
    if (auto* line = trail.Get()) {
        // Cleared after the jump to the centre, so no streak is drawn from the coin's former
        // place.
        line->Clear();
        line->SetEmitting(true);
    }
    Platform::UI::CanvasGroup* group = &Group();
    // The coin stays invisible through the delay, then appears almost at once.
    Platform::Tweens::Value<float>(group, 0.0f, 1.0f, 0.01, [group](float alpha) { group->SetAlpha(alpha); }).SetDelay(delay);
    const Platform::Vector2 spread = Platform::Random::InsideUnitCircle() * radius;
    const Platform::Vector3 out{center.x + spread.x, center.y + spread.y, center.z};
    Platform::Tweens::Move(GetGameObject(), out, 0.5f * duration)
        .SetEase(Platform::Ease::OutCirc)
        .SetDelay(delay)
        .OnComplete([this, target, duration, done = std::move(onComplete)]() mutable {
            FlyInto(target, duration, std::move(done));
        });
}

// The second leg: the move and the shrink both end 0.5 duration after the spring.
void CoinParticleAnimator::FlyInto(Platform::Vector3 target, float duration, Callback onComplete) {
    Platform::GameObject& object = GetGameObject();
    // With a duration of 1 s, the coin springs out until 0.5, sets off for the target at 0.6,
    // starts shrinking at 0.8 and is done at 1.0.
    Platform::Tweens::Scale(object, 0.0f, 0.2f * duration).SetEase(Platform::Ease::OutCirc).SetDelay(0.3f * duration);
    Platform::Tweens::Move(object, target, 0.4f * duration)
        .SetEase(Platform::Ease::OutCirc)
        .SetDelay(0.1f * duration)
        .OnComplete([this, done = std::move(onComplete)] {
            // The coin must be hidden before the callback runs: CoinsAnimator looks for coins
            // still visible, and a last coin that still showed would keep the burst from
            // completing.
            Group().SetAlpha(0);
            if (done) done();
        });
}

}  // namespace Vantle::UI

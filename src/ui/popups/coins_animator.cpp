/*
 * Runs bursts of coins from a reusable pool. Explode enlarges the pool if needed, resets all of it
 * and launches the coins; each one reports back to OnParticleLanded, which treats the burst as
 * over once no coin in the pool is visible. There is no landing counter, so the result rests on
 * coins hiding themselves before they report.
 */
#include "ui/popups/coins_animator.h"

#include <algorithm>
#include <memory>

#include "platform/core/transform_tweens.h"
#include "platform/sequences/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace Vantle::UI {

CoinsAnimator& CoinsAnimator::Create(Platform::GameObject& canvas, CurrencyCounter& counter) {
    Platform::GameObject& layer = Platform::UI::CreateUIObject("CoinsAnimator", canvas);
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(layer);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto* animator = layer.AddComponent<CoinsAnimator>();
    animator->coinsCounter = &counter.GetGameObject();
    return *animator;
}

void CoinsAnimator::Explode(std::int32_t count, Platform::Vector3 center, CurrencyCounter& target, float radius,
                            float duration, float delay, Callback onComplete) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires. With the
    // limit at 20, a count of 35 flies 20 coins and a count of -3 none.
    const auto flying = static_cast<std::size_t>(std::clamp(count, 0, std::max(maxParticles, 0)));
    while (_particles.size() < flying) _particles.emplace_back(&CoinParticleAnimator::Create(GetGameObject()));
    // The whole pool is reset, not just the coins about to fly: when 10 fly after a burst of 20,
    // the other 10 must be invisible or the new burst would never count as over. It also stops a
    // burst still under way.
    Prepare();
    // Read once, so the coins head for where the icon was at launch.
    const Platform::Vector3 landing = target.GetAnimationBouncePosition();
    Appendix::SoundManager::PlayFX(Appendix::SoundFX::Coins);
    // The completion is shared by the coins of this burst; the last one to land runs it.
    auto shared = std::make_shared<Callback>(std::move(onComplete));
    for (std::size_t index = 0; index < flying; ++index) {
        if (auto* coin = _particles[index].Get()) {
            // All coins share one delay. A coin still waiting is invisible, so with staggered
            // delays an early landing could be taken for the last.
            coin->Explode(center, landing, radius, duration, delay, [this, shared] { OnParticleLanded(*shared); });
        }
    }
}

void CoinsAnimator::ExplodeReward(CurrencyCounter& target, Callback onComplete) {
    const Platform::UI::Rect area = Platform::UI::RectOf(GetGameObject()).GetRect();
    // The rectangle's centre is local to the layer, while Explode places coins in world positions.
    const Platform::Vector3 middle = GetTransform().TransformPoint({area.Center().x, area.Center().y, 0});
    Explode(RewardBurstCount, middle, target, RewardBurstRadius, RewardBurstDuration, 0, std::move(onComplete));
}

void CoinsAnimator::Prepare() {
    for (auto& particle : _particles) {
        if (auto* coin = particle.Get()) coin->Prepare();
    }
}

void CoinsAnimator::OnParticleLanded(const Callback& onComplete) {
    Appendix::Haptics::Play(Appendix::HapticType::MediumImpact);
    if (AnyParticleVisible()) return;
    BumpCounter();
    if (onComplete) onComplete();
}

bool CoinsAnimator::AnyParticleVisible() const {
    return std::any_of(_particles.begin(), _particles.end(), [](const auto& particle) {
        const auto* coin = particle.Get();
        return coin && coin->IsVisible();
    });
}

void CoinsAnimator::BumpCounter() {
    auto* counter = coinsCounter.Get();
    if (!counter) return;
    // Two legs of 0.15 s, up to 1.2 and back. The object that bumps is coinsCounter, which need
    // not be the counter passed to Explode.
    Platform::Tweens::Scale(*counter, 1.2f, 0.15).SetLoops(2, Platform::LoopType::PingPong);
}

}  // namespace Vantle::UI

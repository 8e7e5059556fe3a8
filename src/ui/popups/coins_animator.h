// The burst of coins that flies from a point of the screen into the coin counter whenever coins
// are credited. Its coins come from a pool that only grows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/vector.h"
#include "ui/popups/coin_particle_animator.h"
#include "ui/popups/currency_counter.h"

namespace Vantle::UI {

class CoinsAnimator : public Platform::Component {
public:
    using Callback = std::function<void()>;

    // The burst of a reward credited outside play (daily gift, rank, video, promotion): ten coins
    // from the middle of the screen over 1 s. Positions and radii are in canvas units (logical
    // pixels), so the game camera's 2 units of spread are 200 here.
    static constexpr std::int32_t RewardBurstCount = 10;
    static constexpr float RewardBurstRadius = 200;
    static constexpr float RewardBurstDuration = 1;

    // The most coins one burst flies (screen design).
    std::int32_t maxParticles = 20;
    // The object that bumps when the last coin lands (screen design: the counter).
    Platform::Ref<Platform::GameObject> coinsCounter;

    // Builds the animator as a full-screen layer under `canvas`, bumping `counter`.
    static CoinsAnimator& Create(Platform::GameObject& canvas, CurrencyCounter& counter);

    // Flies `count` coins (at most maxParticles) from `center` into `target`; each landing gives a
    // medium haptic, and once the last has landed the counter bumps and `onComplete` runs. No coin
    // and no completion for a count of 0.
    void Explode(std::int32_t count, Platform::Vector3 center, CurrencyCounter& target, float radius, float duration,
                 float delay, Callback onComplete);
    // The reward burst from the middle of the screen.
    void ExplodeReward(CurrencyCounter& target, Callback onComplete);
    // Resets every coin of the pool.
    void Prepare();

    std::size_t PoolSize() const { return _particles.size(); }

private:
    void OnParticleLanded(const Callback& onComplete);
    bool AnyParticleVisible() const;
    void BumpCounter();

    std::vector<Platform::Ref<CoinParticleAnimator>> _particles;
};

}  // namespace Vantle::UI

/*
 * Checks that particle emission and trail fading follow the host's virtual clock. The tests
 * advance that clock by chosen amounts and compare the number of live particles or trail points
 * with what the rates and lifetimes give.
 */
#include "platform/media/particles.h"

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/ui/ui_fixture.h"

namespace {

using Platform::ParticleSystem;
using Platform::TrailRenderer;

class ParticlesTest : public UiTest::UiFixture {
protected:
    ParticleSystem& Effect(Platform::GameObject& parent, ParticleSystem::Settings settings) {
        auto& object = Platform::UI::CreateUIObject("effect", parent);
        auto* effect = object.AddComponent<ParticleSystem>();
        // The settings must be in place before Play, so that the effect starts with them.
        effect->settings = settings;
        effect->Play();
        return *effect;
    }
};

TEST_F(ParticlesTest, RateAndBurstsEmitOnTheClockAndParticlesDieAtTheirLifetime) {
    Platform::Random::InitState(7);
    ParticleSystem::Settings settings;
    settings.rateOverTime = 10;
    settings.bursts = {{0.5f, 5}};
    settings.duration = 1;
    settings.looping = false;
    settings.startLifetime = 2;
    auto& effect = Effect(*canvas, settings);
    // Ten per second is one every 0.1 s, so four are out by 0.45 s; stopping between two emissions
    // keeps rounding out of the count.
    host.Advance(0.45);
    EXPECT_EQ(effect.ParticleCount(), 4u);
    host.Advance(0.1);  // the burst and one more from the rate
    EXPECT_EQ(effect.ParticleCount(), 10u);
    // At 1.05 s the rate has given ten and the burst five.
    host.Advance(0.5);  // the cycle ended: emission stops by itself
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_EQ(effect.ParticleCount(), 15u);
    // The last particles appear at about 1 s and live for 2 s, so all are gone by 3.15 s.
    host.Advance(2.1);
    EXPECT_EQ(effect.ParticleCount(), 0u);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticlesTest, StoppingWithChildrenStopsEveryEmitterBelowButLetsParticlesLiveOut) {
    ParticleSystem::Settings settings;
    settings.startLifetime = 5;
    auto& parent = Effect(*canvas, settings);
    auto& child = Effect(parent.GetGameObject(), settings);
    host.Advance(0.5);
    const auto alive = child.ParticleCount();
    EXPECT_GT(alive, 0u);
    parent.Stop(ParticleSystem::StopScope::WithChildren);
    host.Advance(0.5);
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_FALSE(child.IsEmitting());
    // A lifetime of 5 s outlasts the test, so an equal count means that nothing was emitted after
    // the stop.
    EXPECT_EQ(child.ParticleCount(), alive);
}

TEST_F(ParticlesTest, TrailPointsFollowTheObjectAndFadeAfterTheirTime) {
    auto& object = Platform::UI::CreateUIObject("bubble", *canvas);
    auto* trail = object.AddComponent<TrailRenderer>();
    trail->time = 0.3f;
    for (int i = 0; i < 10; ++i) {
        object.GetTransform().SetPosition({static_cast<float>(i * 10), 0, 0});
        host.StepFrame(0.05);
    }
    // Points live 0.3 s and steps take 0.05 s, which leaves six, or seven if the one on the
    // boundary still counts.
    EXPECT_GE(trail->PointCount(), 6u);
    EXPECT_LE(trail->PointCount(), 7u);
    trail->SetEmitting(false);
    host.Advance(0.4);
    EXPECT_EQ(trail->PointCount(), 0u);
}

}  // namespace

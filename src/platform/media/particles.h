// Particle effects and trails, drawn as part of the interface in hierarchy order. Particles live
// in world space (they stay where they were emitted when the emitter moves) and are stepped on
// the engine's scaled clock.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace Platform {

struct ParticleBurst {
    float time = 0;  // seconds after the start of each cycle
    int count = 0;
};

class ParticleSystem : public UI::Graphic {
public:
    struct Settings {
        float duration = 1;           // length of one emission cycle
        bool looping = true;
        bool playOnAwake = true;
        float startLifetime = 1;
        float startSpeed = 100;       // logical pixels per second
        float startSize = 16;
        float direction = 90;         // degrees, 0 to the right, 90 up
        float spread = 30;            // full angle of the cone around the direction
        Vector2 gravity{0, 0};        // logical pixels per second squared
        float rateOverTime = 10;      // particles per second
        std::vector<ParticleBurst> bursts;
        Color startColor = Color::White();
        Color endColor = Color::White();  // colour and opacity over life run from start to end
        float endSizeFactor = 1;      // size over life runs from 1 to this factor
        int maxParticles = 1000;
    };

    Settings settings;
    std::optional<UI::Sprite> sprite;  // a round dot when none

    void Play();
    // Stops emitting (the particles alive live out their lives); with children, also below.
    enum class StopScope { Self, WithChildren };
    void Stop(StopScope scope = StopScope::WithChildren);
    void Clear();
    bool IsEmitting() const { return emitting_; }
    // Emitting or with particles alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    // Emits `count` particles now.
    void Emit(int count);

    void Draw(const UI::DrawContext& context, float groupAlpha) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
    };
    void Simulate(float seconds);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::size_t nextBurst_ = 0;
};

// A ribbon behind a moving object: points laid where the object was, fading over `time` seconds
// from the start width and colour to the end ones.
class TrailRenderer : public UI::Graphic {
public:
    float time = 0.5f;
    float startWidth = 12;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float minVertexDistance = 2;

    // Off: no new points (the old ones fade out); the trail is hidden when Clear is called too.
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    bool Emitting() const { return emitting_; }
    void Clear() { points_.clear(); }
    std::size_t PointCount() const { return points_.size(); }

    void Draw(const UI::DrawContext& context, float groupAlpha) override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector2 position;
        double born = 0;
    };
    std::deque<Point> points_;
    bool emitting_ = true;
    double now_ = 0;
};

}  // namespace Platform

/*
 * Simulates and draws two effects: particles shot from an emitter, and a ribbon laid along an
 * object's path. Both change their state in the update step and only read it in Draw, where age as
 * a share of lifetime blends colour and size. ParticleSystem first moves and removes what lives,
 * then emits, so a new particle ends its first step with age zero. Each effect asks for another
 * frame while it has something alive, since the window's loop would otherwise sleep.
 */
#include "platform/media/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/activity.h"

namespace Platform {

namespace {

// A soft round dot, the default particle picture.
const Picture& Dot() {
    static const Picture dot = [] {
        constexpr int size = 32;
        Picture picture(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
                // Opaque up to three quarters of the radius, then a linear fade to the rim: at
                // distance 0.875 edge is 0.125 * 4 = 0.5, an alpha of 128.
                const float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 4, 0.0f, 1.0f);
                picture.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(edge * 255))});
            }
        }
        return picture;
    }();
    return dot;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void DrawCentredQuad(const UI::DrawContext& context, Vector2 centre, float size, Pixel color, const Picture& picture,
                     std::array<float, 4> uv) {
    const float h = size / 2;
    // World y grows upwards and picture rows downwards, so the upper corners take the top edge
    // uv[1].
    const std::array<Vertex, 4> quad{context.ToVertex({centre.x - h, centre.y + h, 0}, color, uv[0], uv[1]),
                                     context.ToVertex({centre.x + h, centre.y + h, 0}, color, uv[2], uv[1]),
                                     context.ToVertex({centre.x + h, centre.y - h, 0}, color, uv[2], uv[3]),
                                     context.ToVertex({centre.x - h, centre.y - h, 0}, color, uv[0], uv[3])};
    context.renderer.DrawQuad(quad, &picture);
}

}  // namespace

void ParticleSystem::Awake() {
    UI::Graphic::Awake();
    SetRaycastTarget(false);
    if (settings.playOnAwake) Play();
}

// Restarts the cycle from zero but leaves living particles alone; Clear removes those.
void ParticleSystem::Play() {
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(StopScope scope) {
    emitting_ = false;
    if (scope == StopScope::Self) return;
    for (ParticleSystem* child : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (child != this) child->Stop(StopScope::Self);
    }
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    const Vector2 origin = GetTransform().Position().XY();
    const float half = settings.spread / 2;
    // A negative limit would turn into a huge unsigned number, hence the max with 0. Particles
    // over the limit are dropped, not emitted later.
    for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(std::max(settings.maxParticles, 0)); ++i) {
        // Degrees to radians: direction 90 with spread 30 gives angles from 75 to 105 degrees.
        const float angle = (settings.direction + Random::Range(-half, half)) * std::numbers::pi_v<float> / 180;
        particles_.push_back({origin, Vector2{std::cos(angle), std::sin(angle)} * settings.startSpeed, 0,
                              std::max(settings.startLifetime, 1e-3f)});
    }
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
    if (IsAlive()) UI::Activity::RequestNextFrame();
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : particles_) {
        p.velocity += settings.gravity * seconds;
        p.position += p.velocity * seconds;
        p.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    const float cycleStart = cycleTime_;
    cycleTime_ += seconds;
    // nextBurst_ only moves forward within a cycle, so the bursts have to be sorted by time: with
    // 0.5 listed before 0.2, the second is not looked at until 0.5 is reached.
    while (nextBurst_ < settings.bursts.size() && settings.bursts[nextBurst_].time <= cycleTime_) {
        if (settings.bursts[nextBurst_].time >= cycleStart || cycleStart == 0) Emit(settings.bursts[nextBurst_].count);
        ++nextBurst_;
    }
    // The fraction of a particle left over is carried to the next step: a rate of 10 and steps of
    // 0.25 s give 2.5, so 2 are emitted and 0.5 stays; the next step reaches 3.0 and emits 3.
    emitDebt_ += settings.rateOverTime * seconds;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ >= settings.duration) {
        if (settings.looping) {
            cycleTime_ = std::fmod(cycleTime_, std::max(settings.duration, 1e-3f));
            nextBurst_ = 0;
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Draw(const UI::DrawContext& context, float groupAlpha) {
    const Picture& picture = sprite && !sprite->Empty() ? sprite->picture : Dot();
    std::array<float, 4> uv{0, 0, 1, 1};
    if (sprite && !sprite->Empty()) {
        const auto w = static_cast<float>(picture.Width());
        const auto h = static_cast<float>(picture.Height());
        // The sprite's pixel rectangle as fractions of its picture: x 32 and width 32 in a picture
        // 128 wide give 0.25 to 0.5.
        uv = {static_cast<float>(sprite->rect.x) / w, static_cast<float>(sprite->rect.y) / h,
              static_cast<float>(sprite->rect.x + sprite->rect.width) / w,
              static_cast<float>(sprite->rect.y + sprite->rect.height) / h};
    }
    const Color own = GetColor();
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color color = Multiply(Interpolate(settings.startColor, settings.endColor, t), own);
        color.a *= groupAlpha;
        // With startSize 16 and endSizeFactor 0.5, halfway through life gives 16 * 0.75 = 12.
        const float size = settings.startSize * (1 + (settings.endSizeFactor - 1) * t);
        DrawCentredQuad(context, p.position, size, UI::ToPixel(color), picture, uv);
    }
}

void TrailRenderer::LateUpdate() {
    now_ = Time::Elapsed();
    const Vector2 here = GetTransform().Position().XY();
    // Distance is measured to the last point laid, so slow movement adds up until it reaches
    // minVertexDistance.
    if (emitting_ && (points_.empty() || (points_.back().position - here).Magnitude() >= minVertexDistance)) {
        points_.push_back({here, now_});
    }
    while (!points_.empty() && now_ - points_.front().born > static_cast<double>(time)) points_.pop_front();
    if (!points_.empty()) UI::Activity::RequestNextFrame();
}

void TrailRenderer::Draw(const UI::DrawContext& context, float groupAlpha) {
    if (points_.size() < 2 || time <= 0) return;
    // Gives half the ribbon's width at point i as a vector at right angles to direction, and its
    // colour through the last parameter. A direction of (10, 0) and a width of 12 give (0, 6).
    auto side = [&](std::size_t i, Vector2 direction, Pixel& color) {
        const float age = std::clamp(static_cast<float>(now_ - points_[i].born) / time, 0.0f, 1.0f);
        Color c = Multiply(Interpolate(startColor, endColor, age), GetColor());
        c.a *= groupAlpha;
        color = UI::ToPixel(c);
        const float width = startWidth + (endWidth - startWidth) * age;
        const float length = std::max(direction.Magnitude(), 1e-4f);
        return Vector2{-direction.y / length, direction.x / length} * (width / 2);
    };
    std::vector<Vertex> triangles;
    triangles.reserve((points_.size() - 1) * 6);
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vector2 a = points_[i].position;
        const Vector2 b = points_[i + 1].position;
        Pixel ca;
        Pixel cb;
        // Both ends use this segment's direction, so every segment is a shape of its own, made of
        // two triangles.
        const Vector2 na = side(i, b - a, ca);
        const Vector2 nb = side(i + 1, b - a, cb);
        const Vertex a0 = context.ToVertex(Vector3(a + na), ca, 0, 0);
        const Vertex a1 = context.ToVertex(Vector3(a - na), ca, 0, 0);
        const Vertex b0 = context.ToVertex(Vector3(b + nb), cb, 0, 0);
        const Vertex b1 = context.ToVertex(Vector3(b - nb), cb, 0, 0);
        triangles.insert(triangles.end(), {a0, b0, b1, a0, b1, a1});
    }
    context.renderer.DrawTriangles(triangles.data(), static_cast<int>(triangles.size()));
}

}  // namespace Platform

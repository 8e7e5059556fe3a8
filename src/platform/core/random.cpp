/*
 * Keeps one generator state for the whole program and derives every draw from it. Next advances
 * the state by one step, and the public functions shape its 32 bits into integers, floats or
 * points. A repeatable sequence therefore depends on the order and number of calls as well as on
 * the seed.
 */
#include "platform/core/random.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace Platform {
namespace {

Random::State Seeded(std::uint32_t seed) {
    Random::State state;
    state.words[0] = seed;
    // Unsigned arithmetic wraps at 32 bits. The added 1 keeps the state from being all zero: seed
    // 0 gives 0, 1, 1812433254 and so on.
    for (std::size_t i = 1; i < state.words.size(); ++i) state.words[i] = state.words[i - 1] * 1812433253u + 1u;
    return state;
}

Random::State& Current() {
    static Random::State state = Seeded(std::random_device{}());
    return state;
}

std::uint32_t Next() {
    auto& w = Current().words;
    std::uint32_t t = w[0] ^ (w[0] << 11);
    w[0] = w[1];
    w[1] = w[2];
    w[2] = w[3];
    w[3] = w[3] ^ (w[3] >> 19) ^ t ^ (t >> 8);
    return w[3];
}

// A uniform draw from [0, span) without modulo bias; span is at least 1.
std::uint32_t Below(std::uint64_t span) {
    constexpr std::uint64_t range = std::uint64_t{1} << 32;
    // The largest multiple of span within the 32-bit range. For span 6 it is 4294967292, so the
    // top four draws are rejected and each remainder is equally likely.
    const std::uint64_t limit = range - range % span;
    std::uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<std::uint32_t>(draw % span);
}

}  // namespace

void Random::InitState(std::int32_t seed) { Current() = Seeded(static_cast<std::uint32_t>(seed)); }

Random::State Random::GetState() { return Current(); }

void Random::SetState(const State& state) {
    // The all-zero state is the one xorshift never leaves; it can only come from a bad capture.
    if (state == State{}) {
        Current() = Seeded(0);
        return;
    }
    Current() = state;
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
    // Returns without consuming a draw, unlike the float overload, which draws even for equal
    // bounds.
    if (min == max) return min;
    // Reversed bounds shift by one to exclude max: Range(5, 2) has low 3 and span 3, giving 3, 4
    // or 5. The 64-bit type holds spans too wide for 32-bit signed integers.
    const std::int64_t low = min < max ? std::int64_t{min} : std::int64_t{max} + 1;
    const std::int64_t span = min < max ? std::int64_t{max} - min : std::int64_t{min} - max;
    return static_cast<std::int32_t>(low + Below(static_cast<std::uint64_t>(span)));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
    // 23 bits convert to float exactly, so the quotient reaches 1 but never exceeds it.
    constexpr std::uint32_t mask = 0x7FFFFFu;
    return static_cast<float>(Next() & mask) / static_cast<float>(mask);
}

Vector2 Random::InsideUnitCircle() {
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, the circle
    // holding a quarter of the area.
    const float radius = std::sqrt(Value());
    const float angle = 2.0f * std::numbers::pi_v<float> * Value();
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace Platform

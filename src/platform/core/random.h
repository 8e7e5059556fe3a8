// The engine's global random generator (xorshift128). Seeded from the system's entropy at start;
// tests seed it or capture and restore its state so that a draw is repeatable.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/vector.h"

namespace Platform {

class Random {
public:
    // The generator's complete state; restoring it repeats the same sequence of draws.
    struct State {
        std::array<std::uint32_t, 4> words{};
        bool operator==(const State&) const = default;
    };

    // Restarts the sequence from a seed; the same seed gives the same draws.
    static void InitState(std::int32_t seed);
    static State GetState();
    static void SetState(const State& state);

    // A uniform integer in [min, max): the maximum is excluded. Equal bounds give min; reversed
    // bounds give a value in (max, min].
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    // A uniform float in [min, max], both bounds included.
    static float Range(float min, float max);
    // A uniform float in [0, 1], both bounds included.
    static float Value();
    // A uniform point inside the circle of radius 1 around the origin.
    static Vector2 InsideUnitCircle();
};

}  // namespace Platform

// Easing curves: pure functions that map the progress of an animation (0 at its start, 1 at its
// end) to the share of the way covered. The Back curves overshoot, so results may leave 0..1.
#pragma once

namespace Platform {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
};

// The standard overshoot of the Back curves (about 10 % past the end).
inline constexpr float DefaultOvershoot = 1.70158f;

// The curve's value at progress t; t is clamped to 0..1 first, so every curve starts at exactly 0
// and ends at exactly 1. `overshoot` only shapes the Back curves.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

// Interpolation of plain numbers, the counterpart of the vector and colour ones.
constexpr float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
constexpr double Interpolate(double a, double b, float t) { return a + (b - a) * static_cast<double>(t); }

}  // namespace Platform

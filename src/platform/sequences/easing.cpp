#include "platform/sequences/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;


float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
float InSine(float t) { return 1.0f - std::cos(t * Pi / 2.0f); }
float InExpo(float t) { return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

// Every Out curve is its In curve mirrored through the centre.
float Out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The exponential curves never reach their ends exactly; pin them so a tween lands on its target.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(t, InQuad);
        case Ease::InOutQuad: return InOut(t, InQuad);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(t, InCubic);
        case Ease::InOutCubic: return InOut(t, InCubic);
        case Ease::InQuint: return InQuint(t);
        case Ease::OutQuint: return Out(t, InQuint);
        case Ease::InOutQuint: return InOut(t, InQuint);
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Out(t, InSine);
        case Ease::InOutSine: return InOut(t, InSine);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(t, InExpo);
        case Ease::InOutExpo: return InOut(t, InExpo);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(t, InCirc);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InBack: return InBack(t, overshoot);
        case Ease::OutBack: return 1.0f - InBack(1.0f - t, overshoot);
        case Ease::InOutBack: {
            // Penner's in-out back widens the overshoot so each half overshoots as much as the whole.
            const float s = overshoot * 1.525f;
            return t < 0.5f ? InBack(2.0f * t, s) / 2.0f : 1.0f - InBack(2.0f - 2.0f * t, s) / 2.0f;
        }
    }
    return t;
}

}  // namespace Platform

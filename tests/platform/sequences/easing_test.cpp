/*
 * Checks the easing function at known points, at its ends and for its overshoot parameter. One
 * loop compares a table of curve, time and expected value. A second test walks the curves by
 * number and demands exact ends, and a third fixes what overshoot does to the back curves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sequences/easing.h"

namespace {

using Platform::Ease;

struct Point {
    Ease ease;
    float t;
    float expected;
};

// Reference values of the standard (Penner) formulas.
const Point points[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.1339746f}, {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InOutBack, 0.75f, 1.0996818f},
};

TEST(Easing, CurvesMatchTheStandardFormulas) {
    for (const Point& p : points) {
        EXPECT_NEAR(Platform::Evaluate(p.ease, p.t), p.expected, 1e-5f)
            << "curve " << static_cast<int>(p.ease) << " at " << p.t;
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneEvenOutsideTheRange) {
    // Walks the enum by value, so it relies on the curves being numbered from 0 without gaps and
    // on InOutBack being the last. The comparisons are exact: 2^(10t-10) alone would give 1/1024
    // at t = 0, so such a curve needs its ends fixed.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Platform::Evaluate(ease, 0.0f), 0.0f) << i;
        EXPECT_EQ(Platform::Evaluate(ease, 1.0f), 1.0f) << i;
        EXPECT_EQ(Platform::Evaluate(ease, -2.0f), 0.0f) << i;
        EXPECT_EQ(Platform::Evaluate(ease, 3.0f), 1.0f) << i;
    }
}

TEST(Easing, OvershootShapesTheBackCurves) {
    // With overshoot s the curve is 1 + (s+1)(t-1)^3 + s(t-1)^2; for s = 1.2 and t = 0.5 that is 1
    // - 0.275 + 0.3 = 1.025.
    EXPECT_NEAR(Platform::Evaluate(Ease::OutBack, 0.5f, 1.2f), 1.025f, 1e-6f);
    EXPECT_NEAR(Platform::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f) << "no overshoot is a cubic";
    // The peak of the default out-back curve lies about 10 % beyond the end.
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Platform::Evaluate(Ease::OutBack, static_cast<float>(i) / 1000.0f));
    EXPECT_NEAR(peak, 1.1f, 0.001f);
}

}  // namespace

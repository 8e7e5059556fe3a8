/*
 * Checks the static random generator through its seed, its saved state and its integer, float and
 * circle draws. Each test begins by setting a seed or a state, so its draws repeat from run to run
 * and do not depend on the tests before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "platform/core/random.h"

namespace {

using Platform::Random;

TEST(RandomGenerator, RestoredStateRepeatsTheSameDraws) {
    Random::InitState(42);
    const Random::State saved = Random::GetState();
    // Braced initialisers are evaluated left to right, so the draws have a fixed order and can be
    // compared by position.
    const std::array first = {Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};
    const float firstValue = Random::Value();
    Random::SetState(saved);
    const std::array again = {Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};
    EXPECT_EQ(first, again);
    EXPECT_EQ(Random::Value(), firstValue);

    Random::InitState(42);
    EXPECT_EQ(Random::GetState(), saved) << "the same seed gives the same state";
    Random::InitState(43);
    EXPECT_NE(Random::GetState(), saved);
}

TEST(RandomGenerator, IntegerRangeExcludesTheMaximumAndCoversEveryValue) {
    Random::InitState(7);
    std::array<int, 5> seen{};
    for (int i = 0; i < 5000; ++i) {
        const int draw = Random::Range(10, 15);
        ASSERT_GE(draw, 10);
        ASSERT_LT(draw, 15);
        ++seen[static_cast<std::size_t>(draw - 10)];
    }
    // The seed is fixed, so the counts repeat; 800 is about seven standard deviations (28 each)
    // below the expected 1000.
    for (int count : seen) EXPECT_GT(count, 800) << "about 1000 each for a uniform draw";
}

TEST(RandomGenerator, DegenerateAndExtremeIntegerBounds) {
    Random::InitState(1);
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        // With reversed bounds the first argument stays inclusive and the second exclusive, so the
        // result is 6 to 10.
        const int reversed = Random::Range(10, 5);
        EXPECT_GT(reversed, 5);
        EXPECT_LE(reversed, 10);
    }
    const std::int32_t low = std::numeric_limits<std::int32_t>::min();
    const std::int32_t high = std::numeric_limits<std::int32_t>::max();
    // The width of this range is 4294967295, which does not fit a signed 32-bit difference.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(low, high), high);
}

TEST(RandomGenerator, FloatDrawsStayInTheirBounds) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 3.0f);
        const Platform::Vector2 point = Random::InsideUnitCircle();
        ASSERT_LE(point.Magnitude(), 1.0f + 1e-6f);
    }
}

TEST(RandomGenerator, AnAllZeroStateIsRepairedInsteadOfSticking) {
    Random::SetState(Random::State{});
    EXPECT_NE(Random::GetState(), Random::State{});
    const int a = Random::Range(0, 1000000);
    const int b = Random::Range(0, 1000000);
    EXPECT_NE(a, b);
}

}  // namespace

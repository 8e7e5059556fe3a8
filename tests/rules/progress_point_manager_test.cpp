/*
 * Checks the arithmetic of progress points: what a game earns, how many points each rank spans,
 * and which rank a total falls in. Rank limits add up to cumulated limits, and GetProgressRank
 * inverts that sum. Inputs at both ends of the 32-bit range must give clamped results and not
 * overflow.
 */
#include "rules/progress_point_manager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Vantle::Managers::ProgressPointManager;

constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();

TEST(ProgressPointManagerTest, EarnedPointsPayAnswersAfterTheFirstAndBadAnswersOnlyEatThatPart) {
    struct Case {
        std::int32_t good, bad, points;
    };
    // The base is 150, each good answer after the first adds 50 and each bad one takes 10 from
    // that addition only. Seven good and three bad give 150 + 300 - 30 = 420; with forty bad the
    // addition drops to zero and 150 remains. Good answers count up to seven, and negative counts
    // are treated as zero.
    for (const Case c : {Case{7, 0, 450}, {7, 3, 420}, {7, 40, 150}, {1, 0, 150}, {0, 5, 150}, {4, 2, 280},
                         {12, 0, 450}, {-3, 0, 150}, {7, -5, 450}, {IntMax, IntMax, 150}, {IntMin, IntMin, 150}}) {
        EXPECT_EQ(ProgressPointManager::GetEarnedProgressPoints(c.good, c.bad), c.points)
            << "good " << c.good << ", bad " << c.bad;
    }
}

TEST(ProgressPointManagerTest, RankLadderLimitsRewardsAndCumulatedLimits) {
    struct Case {
        std::int32_t rank, limit, cumulated, reward;
    };
    // Rank r spans 5000 + 2500 * r points and pays a hundredth of that. The cumulated limit is the
    // sum so far: for rank 2, 5000 + 7500 + 10000 = 22500. Negative ranks give 0 throughout.
    for (const Case c : {Case{-1, 0, 0, 0}, {IntMin, 0, 0, 0}, {0, 5000, 5000, 50}, {1, 7500, 12500, 75},
                         {2, 10000, 22500, 100}, {3, 12500, 35000, 125}, {4, 15000, 50000, 150},
                         {5, 17500, 67500, 175}}) {
        EXPECT_EQ(ProgressPointManager::GetProgressRankLimit(c.rank), c.limit) << "rank " << c.rank;
        EXPECT_EQ(ProgressPointManager::GetCumulatedProgressRankLimit(c.rank), c.cumulated) << "rank " << c.rank;
        EXPECT_EQ(ProgressPointManager::GetProgressReward(c.rank), c.reward) << "rank " << c.rank;
    }
}

TEST(ProgressPointManagerTest, HugeRanksSaturateInsteadOfOverflowing) {
    EXPECT_EQ(ProgressPointManager::GetProgressRankLimit(IntMax), IntMax);
    EXPECT_EQ(ProgressPointManager::GetCumulatedProgressRankLimit(IntMax), IntMax);
    // The exact sum for rank 1310 is 2153317500, just above the 32-bit maximum of 2147483647, so
    // the result is held at that maximum.
    EXPECT_EQ(ProgressPointManager::GetCumulatedProgressRankLimit(1310), IntMax);
    // The reward is taken from the already clamped limit, hence the division of the maximum
    // itself.
    EXPECT_EQ(ProgressPointManager::GetProgressReward(IntMax), IntMax / 100);
}

TEST(ProgressPointManagerTest, ATotalOnACumulatedLimitStaysInTheLowerRank) {
    struct Case {
        std::int32_t points, rank;
    };
    // Each cumulated limit is tested with its successor: 12500 still belongs to rank 1 and 12501
    // opens rank 2. Negative totals stay in rank 0.
    for (const Case c : {Case{IntMin, 0}, {-1, 0}, {0, 0}, {5000, 0}, {5001, 1}, {12000, 1}, {12500, 1},
                         {12501, 2}, {22500, 2}, {22501, 3}, {67500, 5}, {67501, 6}}) {
        EXPECT_EQ(ProgressPointManager::GetProgressRank(c.points), c.rank) << c.points << " points";
    }
}

TEST(ProgressPointManagerTest, EveryTotalUpToTheLargestLiesInsideItsRank) {
    for (const std::int32_t points : {5001, 99999, 1234567, 2000000000, IntMax}) {
        const std::int32_t rank = ProgressPointManager::GetProgressRank(points);
        // The lower bound is exclusive and the upper inclusive. The largest total lands in rank
        // 1309, whose cumulated limit is clamped to that same value, so the second comparison
        // holds by equality.
        EXPECT_LT(ProgressPointManager::GetCumulatedProgressRankLimit(rank - 1), points);
        EXPECT_GE(ProgressPointManager::GetCumulatedProgressRankLimit(rank), points);
    }
}

}  // namespace

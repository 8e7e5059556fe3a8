#include "rules/progress_point_manager.h"

#include <algorithm>
#include <limits>

namespace Vantle::Managers {
namespace {

constexpr std::int64_t FirstRankLimit = 5000;
constexpr std::int64_t RankLimitStep = 2500;
constexpr std::int64_t GoodAnswersPaid = 6;  // the second to the seventh answer
// Ranks cumulate beyond every 32-bit total long before this one; bounding the rank keeps the
// 64-bit arithmetic below exact.
constexpr std::int64_t RankBeyondAnyTotal = 1 << 16;

std::int32_t Saturated(std::int64_t value) {
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

std::int64_t Cumulated(std::int64_t rank) {
    rank = std::min(rank, RankBeyondAnyTotal);
    return FirstRankLimit * (rank + 1) + (RankLimitStep / 2) * rank * (rank + 1);
}

}  // namespace

std::int32_t ProgressPointManager::GetEarnedProgressPoints(std::int32_t goodAnswers, std::int32_t badAnswers) {
    const std::int64_t paidAnswers = std::clamp<std::int64_t>(std::int64_t{goodAnswers} - 1, 0, GoodAnswersPaid);
    const std::int64_t bonus = GOOD_ANSWER_BONUS * paidAnswers;
    const std::int64_t malus = std::clamp<std::int64_t>(BAD_ANSWER_MALUS * std::int64_t{badAnswers}, 0, bonus);
    return static_cast<std::int32_t>(bonus - malus + ANSWER_7_BONUS);
}

std::int32_t ProgressPointManager::GetProgressRankLimit(std::int32_t rank) {
    if (rank < 0) return 0;
    return Saturated(FirstRankLimit + RankLimitStep * rank);
}

std::int32_t ProgressPointManager::GetCumulatedProgressRankLimit(std::int32_t rank) {
    if (rank < 0) return 0;
    return Saturated(Cumulated(rank));
}

std::int32_t ProgressPointManager::GetProgressReward(std::int32_t rank) {
    if (rank < 0) return 0;
    return GetProgressRankLimit(rank) / 100;
}

std::int32_t ProgressPointManager::GetProgressRank(std::int32_t points) {
    if (points <= FirstRankLimit) return 0;
    // The cumulated limit grows with the rank, so the lowest rank reaching points is found by halving.
    std::int64_t low = 1;
    std::int64_t high = RankBeyondAnyTotal;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (Cumulated(middle) >= points) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return static_cast<std::int32_t>(low);
}

}  // namespace Vantle::Managers

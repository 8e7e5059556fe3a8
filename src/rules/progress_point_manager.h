// Progress points: what a finished level earns and the ladder of ranks those points climb, each
// rank paying coins when completed. Rank r holds 5000 + 2500 r points; a total that lands exactly
// on a rank's cumulated limit still belongs to that rank.
#pragma once

#include <cstdint>

namespace Vantle::Managers {

class ProgressPointManager {
public:
    static constexpr std::int32_t GOOD_ANSWER_BONUS = 50;
    static constexpr std::int32_t BAD_ANSWER_MALUS = 10;
    static constexpr std::int32_t ANSWER_7_BONUS = 150;

    // 150 for completing the level, plus 50 for each good answer after the first (up to the
    // seventh), minus 10 per bad answer taken from that 50-point part only: 150..450.
    static std::int32_t GetEarnedProgressPoints(std::int32_t goodAnswers, std::int32_t badAnswers);
    // Points that rank holds; 0 for a negative rank. Saturates at the 32-bit range.
    static std::int32_t GetProgressRankLimit(std::int32_t rank);
    // Points of ranks 0..rank together; 0 for a negative rank. Saturates at the 32-bit range.
    static std::int32_t GetCumulatedProgressRankLimit(std::int32_t rank);
    // Coins for completing rank: its limit / 100; 0 for a negative rank.
    static std::int32_t GetProgressReward(std::int32_t rank);
    // The lowest rank whose cumulated limit reaches points; 0 up to 5000 points.
    static std::int32_t GetProgressRank(std::int32_t points);
};

}  // namespace Vantle::Managers

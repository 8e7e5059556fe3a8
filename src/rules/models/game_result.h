// What a finished level earned, as the progress panel shows it: the rank the player was in when the
// level started, the points the level adds to it and the coins that completing the rank pays.
#pragma once

#include <cstdint>

namespace Vantle::Models {

struct GameResult {
    GameResult(std::int32_t limit, std::int32_t earned, std::int32_t held, std::int32_t coins, std::int32_t total)
        : pointsLimit(limit), earnedPoints(earned), playerPoints(held), reward(coins), totalAnswers(total) {}

    std::int32_t pointsLimit;   // size of the current rank
    std::int32_t earnedPoints;  // points of the level just finished
    std::int32_t playerPoints;  // points already held inside the current rank
    std::int32_t reward;        // coins for completing the current rank
    std::int32_t totalAnswers;  // distinct guesses typed in the level

    bool operator==(const GameResult&) const = default;
};

}  // namespace Vantle::Models

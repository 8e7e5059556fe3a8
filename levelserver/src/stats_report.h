// What players did with each level: plays (answer posts), likes, dislikes and the guesses most
// often posted that matched no answer under the game's rules, so an author sees which answers
// players expect.
#pragma once

#include "level_store.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace LevelServer {

struct GuessCount {
    std::string guess;  // the first spelling posted of this normal form
    std::int64_t players = 0;  // posts holding it, each post counted once
};

struct LevelStats {
    std::string id;
    std::string lang;
    std::int64_t rank = 0;
    std::string theme;
    std::int64_t plays = 0;
    VoteCounts votes;
    // Most frequent first, at most UnmatchedShown. For a learning level, whose answers come from
    // the players, every guess counts.
    std::vector<GuessCount> unmatched;
};

inline constexpr std::size_t UnmatchedShown = 5;

std::vector<LevelStats> CollectStats(LevelStore& store);

// A plain-text table, or with `asJson` one JSON array of level objects.
void WriteStats(const std::vector<LevelStats>& stats, bool asJson, std::ostream& out);

}  // namespace LevelServer

// The player's lasting progress outside the level in play: levels completed, the saved state of
// the level in play, the level finished and not yet paid, and the progress points, each written
// to the preference store and saved at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/models/level_progression_record.h"

namespace Vantle::Data {

class Database {
public:
    Database() = delete;

    // Levels completed so far (0 when never stored): also the rank of the next level to request.
    static std::int32_t GetLastLevel();
    // Stores `level` only when it is greater than the stored count: the count never goes down.
    static void SetLastLevel(std::int32_t level);
    // The saved state of the level in play; none when nothing is stored, and none, with a
    // warning in the log, when the stored text cannot be read.
    static std::optional<Models::LevelProgressionRecord> GetLevelProgression();
    // Replaces the saved state (only one level's state is kept).
    static void SetLevelProgression(const Models::LevelProgressionRecord& progression);
    // The same with the record already in its saved form (LevelProgressionRecord::ToJson).
    static void SetLevelProgressionJson(std::string_view json);
    // The level finished whose points are not paid yet (from its last answer to its result), so
    // that a player who leaves in between is paid at the next start; none when there is none.
    static std::optional<Models::LevelProgressionRecord> GetFinishedLevel();
    static void SetFinishedLevel(const Models::LevelProgressionRecord& level);
    // Adds the finished level's points and forgets the level, both in one save.
    static void PayFinishedLevel(std::int32_t earnedPoints);
    // Points accumulated over all levels (0 when never stored).
    static std::int32_t GetProgressionPoints();
    // Adds `earnedPoints`; the total stops at the 32-bit range.
    static void IncrementProgressionPoints(std::int32_t earnedPoints);

    static std::string_view GetLastLevelKey() { return "data.progression.level"; }
    static std::string_view GetLevelProgressionKey() { return "data.progression.level.state"; }
    static std::string_view GetProgressionPointsKey() { return "data.progression.points"; }
    static std::string_view GetFinishedLevelKey() { return "data.progression.level.finished"; }
};

}  // namespace Vantle::Data

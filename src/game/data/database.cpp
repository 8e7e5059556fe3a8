/*
 * Keeps four values in the shared preference store: the count of completed levels, the state of
 * the level in play, the finished level awaiting payment and the point total. Records go out as
 * JSON text through StoreText and come back through ReadRecord, which gives none for empty or
 * unreadable text. The two write helpers save at once; PayFinishedLevel instead leaves its
 * deletion to the save of the points that follows.
 */
#include "game/data/database.h"

#include <string>

#include "game/data/saturating.h"
#include "platform/base/log.h"
#include "platform/store/preferences.h"

namespace Vantle::Data {
namespace {

Platform::PreferenceStore& Store() { return Platform::PreferenceStore::Shared(); }

void StoreInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
    Store().Save();
}

// A stored progression record; none when absent, and none with a warning when unreadable.
std::optional<Models::LevelProgressionRecord> ReadRecord(std::string_view key) {
    const std::string text = Store().GetString(key);
    // Empty text counts as no record and logs no warning.
    if (text.empty()) return std::nullopt;
    try {
        return Models::LevelProgressionRecord::FromJson(text);
    } catch (const Models::ProgressionRecordError& error) {
        // A damaged record costs the player this level's progress, never the game.
        Platform::Log::Warning(std::string("Saved level progression ignored: ") + error.what());
        return std::nullopt;
    }
}

void StoreText(std::string_view key, std::string_view text) {
    Store().SetString(key, text);
    Store().Save();
}

}  // namespace

std::int32_t Database::GetLastLevel() { return Store().GetInt(GetLastLevelKey(), 0); }

void Database::SetLastLevel(std::int32_t level) {
    // An equal or lower level writes nothing: with 5 stored, 5 and 3 are ignored and 6 is stored.
    if (level > GetLastLevel()) StoreInt(GetLastLevelKey(), level);
}

std::optional<Models::LevelProgressionRecord> Database::GetLevelProgression() {
    return ReadRecord(GetLevelProgressionKey());
}

void Database::SetLevelProgression(const Models::LevelProgressionRecord& progression) {
    SetLevelProgressionJson(progression.ToJson());
}

void Database::SetLevelProgressionJson(std::string_view json) { StoreText(GetLevelProgressionKey(), json); }

std::optional<Models::LevelProgressionRecord> Database::GetFinishedLevel() { return ReadRecord(GetFinishedLevelKey()); }

void Database::SetFinishedLevel(const Models::LevelProgressionRecord& level) {
    StoreText(GetFinishedLevelKey(), level.ToJson());
}

void Database::PayFinishedLevel(std::int32_t earnedPoints) {
    // Forgotten and paid in the same save: a player who leaves is paid exactly once.
    Store().Delete(GetFinishedLevelKey());
    // The save made in here also covers the deletion above; a save between the two could leave the
    // level forgotten but unpaid.
    IncrementProgressionPoints(earnedPoints);
}

std::int32_t Database::GetProgressionPoints() { return Store().GetInt(GetProgressionPointsKey(), 0); }

void Database::IncrementProgressionPoints(std::int32_t earnedPoints) {
    StoreInt(GetProgressionPointsKey(), SaturatingAdd(GetProgressionPoints(), earnedPoints));
}

}  // namespace Vantle::Data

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

}  // namespace

std::int32_t Database::GetLastLevel() { return Store().GetInt(GetLastLevelKey(), 0); }

void Database::SetLastLevel(std::int32_t level) {
    if (level > GetLastLevel()) StoreInt(GetLastLevelKey(), level);
}

std::optional<Models::LevelProgressionRecord> Database::GetLevelProgression() {
    const std::string text = Store().GetString(GetLevelProgressionKey());
    if (text.empty()) return std::nullopt;
    try {
        return Models::LevelProgressionRecord::FromJson(text);
    } catch (const Models::ProgressionRecordError& error) {
        // A damaged record costs the player this level's progress, never the game.
        Platform::Log::Warning(std::string("Saved level progression ignored: ") + error.what());
        return std::nullopt;
    }
}

void Database::SetLevelProgression(const Models::LevelProgressionRecord& progression) {
    SetLevelProgressionJson(progression.ToJson());
}

void Database::SetLevelProgressionJson(std::string_view json) {
    Store().SetString(GetLevelProgressionKey(), json);
    Store().Save();
}

std::int32_t Database::GetProgressionPoints() { return Store().GetInt(GetProgressionPointsKey(), 0); }

void Database::IncrementProgressionPoints(std::int32_t earnedPoints) {
    StoreInt(GetProgressionPointsKey(), SaturatingAdd(GetProgressionPoints(), earnedPoints));
}

}  // namespace Vantle::Data

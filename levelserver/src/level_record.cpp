#include "level_record.h"

#include "rules/models/level_response.h"

namespace LevelServer {
namespace {

// The theme is plain text; the game shows it as the level's title.
constexpr std::string_view MediaType = "text";

}  // namespace

std::string LevelRecordJson(const StoredLevel& level) {
    Vantle::Models::LevelResponse record;
    record.id = level.id;
    // Ranks above 32 bits are refused before a level is looked up.
    record.rank = static_cast<std::int32_t>(level.rank);
    record.lang = level.lang;
    record.type = MediaType;
    record.media = level.theme;
    record.stats = level.stats;
    record.mode = level.mode;
    record.answers = level.encryptedContent;
    record.alternatives = level.encryptedAlternatives;
    record.prejoker = level.prejoker;
    record.preanswer = level.preanswer;
    record.indexBackground = level.indexBackground;
    return record.ToJson();
}

}  // namespace LevelServer

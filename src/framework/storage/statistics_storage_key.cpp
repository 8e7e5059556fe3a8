/*
 * Defines the statistics keys, all Integer entries with default 0; "best_score" is stored as
 * "statistic.best_score".
 */
#include "framework/storage/statistics_storage_key.h"

namespace Korvane::Core::Storage {

const StatisticsStorageKey StatisticsStorageKey::BestScore{"best_score", 0};
const StatisticsStorageKey StatisticsStorageKey::CountGame{"count_games", 0};
const StatisticsStorageKey StatisticsStorageKey::CountChance{"count_chance", 0};

}  // namespace Korvane::Core::Storage

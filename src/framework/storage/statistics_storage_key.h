// The keys of the statistics domain: play statistics. Defined once, in table order, at start-up;
// do not read them from other static initialisers.
#pragma once

#include "framework/storage/app_storage_key.h"

namespace Korvane::Core::Storage {

class StatisticsStorageKey : public AppStorageKey {
public:
    using AppStorageKey::AppStorageKey;

    static const StatisticsStorageKey BestScore;
    static const StatisticsStorageKey CountGame;
    static const StatisticsStorageKey CountChance;
};

}  // namespace Korvane::Core::Storage

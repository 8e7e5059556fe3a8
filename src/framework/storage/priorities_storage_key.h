// The keys of the priorities domain: counters that steer monetisation pacing. Defined once, in
// table order, at start-up; do not read them from other static initialisers.
#pragma once

#include "framework/storage/app_storage_key.h"

namespace Korvane::Core::Storage {

class PrioritiesStorageKey : public AppStorageKey {
public:
    using AppStorageKey::AppStorageKey;

    static const PrioritiesStorageKey Coin;
    static const PrioritiesStorageKey Level;
    static const PrioritiesStorageKey RealLevel;
    static const PrioritiesStorageKey LevelDone;
    static const PrioritiesStorageKey Item;
    static const PrioritiesStorageKey Challenge;
    static const PrioritiesStorageKey BestScore;
    static const PrioritiesStorageKey RewardedAdCount;
};

}  // namespace Korvane::Core::Storage

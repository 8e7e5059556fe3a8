/*
 * Defines the priorities keys; each default also fixes the entry's type, Integer for the counters
 * and Boolean for the per-item flags.
 */
#include "framework/storage/priorities_storage_key.h"

namespace Korvane::Core::Storage {

const PrioritiesStorageKey PrioritiesStorageKey::Coin{"coin", 0};
const PrioritiesStorageKey PrioritiesStorageKey::Level{"level", 1};
const PrioritiesStorageKey PrioritiesStorageKey::RealLevel{"realLevel", 1};
// Needs an identifier, which becomes the third segment: "7" gives "priority.levelDone.7".
const PrioritiesStorageKey PrioritiesStorageKey::LevelDone{"levelDone", false, true};
const PrioritiesStorageKey PrioritiesStorageKey::Item{"item", false, true};
const PrioritiesStorageKey PrioritiesStorageKey::Challenge{"challenge", false, true};
const PrioritiesStorageKey PrioritiesStorageKey::BestScore{"bestScore", 0};
const PrioritiesStorageKey PrioritiesStorageKey::RewardedAdCount{"rewardedAdCount", 0};

}  // namespace Korvane::Core::Storage

// The priorities domain: counters that steer monetisation pacing, stored under "priority.".
#pragma once

#include "framework/storage/app_storage.h"
#include "framework/storage/priorities_storage_key.h"

namespace Korvane::Core::Storage {

class PrioritiesStorage final : public AppStorage<PrioritiesStorage, PrioritiesStorageKey> {
public:
    std::string BaseKey() const override { return "priority"; }
};

}  // namespace Korvane::Core::Storage

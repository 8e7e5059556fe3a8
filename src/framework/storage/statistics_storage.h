// The statistics domain: play statistics, stored under "statistic.".
#pragma once

#include "framework/storage/app_storage.h"
#include "framework/storage/statistics_storage_key.h"

namespace Korvane::Core::Storage {

class StatisticsStorage final : public AppStorage<StatisticsStorage, StatisticsStorageKey> {
public:
    std::string BaseKey() const override { return "statistic"; }
};

}  // namespace Korvane::Core::Storage

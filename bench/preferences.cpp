// What one persistent write costs the main thread: a Set and a Save of one key, as every typed
// storage write does.
#include "platform/store/preferences.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void SetAndSaveOneKey(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "vantle-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    {
        auto store = Platform::PreferenceStore::Open(std::filesystem::path(folder) / "preferences.sqlite");
        for (int i = 0; i < 200; ++i) store->SetInt("cookies.key." + std::to_string(i), i);
        store->Save();
        std::int32_t value = 0;
        for (auto _ : state) {
            store->SetInt("statistic.levels.completed", ++value);
            store->Save();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SetAndSaveOneKey)->Unit(benchmark::kMicrosecond);

}  // namespace

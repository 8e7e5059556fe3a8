// What one analytics event costs the main thread on this machine: the local analytics SDK
// appending its JSON line to the event log (a game event fans out to three such lines).
#include "platform/sdk/event_log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdk/local_analytics_sdk.h"

namespace {

void LogOneAnalyticsEvent(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "vantle-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    Platform::Sdk::EventLog::Install(std::make_unique<Platform::Sdk::EventLog>(std::filesystem::path(folder) / "events.jsonl"));
    {
        Platform::Sdk::LocalAnalyticsSdk sdk;
        sdk.CheckAndFixDependenciesAsync({});  // without an engine it answers at once
        const Platform::Sdk::Parameters parameters = {
            {"level_name", std::string("12")}, {"remaining_coins", std::int64_t{340}}, {"total_answers", std::int64_t{9}},
            {"level_id", std::string("en-0012")}};
        for (auto _ : state) sdk.LogEvent("level_up", parameters);
    }
    Platform::Sdk::EventLog::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(LogOneAnalyticsEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

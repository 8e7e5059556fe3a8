/*
 * Typed reads of tuning values go to the SDK while the service is available and otherwise to a
 * kept copy of the defaults. Availability is tested anew on each read, so two reads of one key may
 * be answered from different sources. SetDefaultsRemoteConfig has to run before Initialize, which
 * hands over just what is kept at that moment. A refresh takes two steps: the fetch, then
 * OnFetchDidComplete, which activates the result.
 */
#include "services/remoteconfig/remote_config.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "services/analytics/analytics_sdk_manager.h"

namespace Korvane::Services {

namespace {

using Platform::Sdk::ConfigDefault;
using Platform::Sdk::RemoteConfigSdk;

// The type match is exact, with no conversion between number types: a default stored as a 64-bit
// integer and read through GetInt gives the warning and 0. A key without a default takes the same
// path, so the warning covers both cases.
template <typename T>
T DefaultOfType(std::string_view key, std::string_view typeName) {
    const std::optional<ConfigDefault> fallback = RemoteConfig::GetDefaultValueFromRemoteSettings(key);
    if (fallback && std::holds_alternative<T>(*fallback)) return std::get<T>(*fallback);
    Platform::Log::Warning(fmt::format("{0} is not {1}.", key, typeName));
    return T{};
}

}  // namespace

bool RemoteConfig::IsServiceAvailable() {
    const AnalyticsSdkManager* manager = AnalyticsSdkManager::Instance();
    return manager != nullptr && manager->IsSdkInitialized();
}

// Replaces the whole kept set with a copy; the SDK sees the new set at the next Initialize.
void RemoteConfig::SetDefaultsRemoteConfig(const Platform::Sdk::ConfigDefaults& defaults) { _defaultsRemoteConfig = defaults; }

void RemoteConfig::Initialize() {
    if (_defaultsRemoteConfig) RemoteConfigSdk::Shared().SetDefaults(*_defaultsRemoteConfig);
}

void RemoteConfig::RefreshRemoteConfig(std::chrono::seconds cacheExpiration) {
    if (!IsServiceAvailable()) return;
    // The callback captures nothing, since all the state is static, so no object has to outlive
    // the fetch.
    RemoteConfigSdk::Shared().FetchAsync(static_cast<double>(cacheExpiration.count()), [] { OnFetchDidComplete(); });
}

void RemoteConfig::OnFetchDidComplete() {
    // Tested again because the fetch ends later, when the check made by RefreshRemoteConfig may no
    // longer hold.
    if (!IsServiceAvailable()) return;
    RemoteConfigSdk& sdk = RemoteConfigSdk::Shared();
    if (sdk.LastFetchStatus() == Platform::Sdk::FetchStatus::Success) sdk.ActivateAsync();
}

bool RemoteConfig::GetBoolean(std::string_view key) {
    if (IsServiceAvailable()) return GetFromRemoteSettings(key).AsBool();
    return DefaultOfType<bool>(key, "bool");
}

std::int32_t RemoteConfig::GetInt(std::string_view key) {
    if (!IsServiceAvailable()) return DefaultOfType<std::int32_t>(key, "int");
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    // Clamped while still 64 bits wide: 3000000000 becomes 2147483647, where a bare cast would
    // give -1294967296.
    return static_cast<std::int32_t>(std::clamp(GetFromRemoteSettings(key).AsLong(), lowest, highest));
}

std::int64_t RemoteConfig::GetLong(std::string_view key) {
    if (IsServiceAvailable()) return GetFromRemoteSettings(key).AsLong();
    return DefaultOfType<std::int64_t>(key, "long");
}

float RemoteConfig::GetFloat(std::string_view key) {
    if (!IsServiceAvailable()) return DefaultOfType<float>(key, "float");
    // A double beyond the float range has no float to round to.
    constexpr double highest = std::numeric_limits<float>::max();
    // The lower bound is -highest because numeric_limits<float>::min() is the smallest positive
    // normal float, not the most negative one.
    return static_cast<float>(std::clamp(GetFromRemoteSettings(key).AsDouble(), -highest, highest));
}

double RemoteConfig::GetDouble(std::string_view key) {
    if (IsServiceAvailable()) return GetFromRemoteSettings(key).AsDouble();
    return DefaultOfType<double>(key, "double");
}

std::string RemoteConfig::GetString(std::string_view key) {
    if (IsServiceAvailable()) return GetFromRemoteSettings(key).AsString();
    // Unlike the typed getters, this accepts a default of another type as text and logs nothing.
    const std::optional<ConfigDefault> fallback = GetDefaultValueFromRemoteSettings(key);
    return fallback ? Platform::Sdk::ConfigDefaultText(*fallback) : std::string();
}

Platform::Sdk::ConfigValue RemoteConfig::GetFromRemoteSettings(std::string_view key) {
    return RemoteConfigSdk::Shared().GetValue(key);
}

std::optional<ConfigDefault> RemoteConfig::GetDefaultValueFromRemoteSettings(std::string_view key) {
    if (!_defaultsRemoteConfig) return std::nullopt;
    const auto& defaults = *_defaultsRemoteConfig;
    // A linear search in the stored order: if a key occurs twice, the first entry wins.
    const auto found = std::find_if(defaults.begin(), defaults.end(), [key](const auto& entry) { return entry.first == key; });
    if (found == defaults.end()) return std::nullopt;
    return found->second;
}

}  // namespace Korvane::Services

// Tuning values that may change without a release. Until the remote-configuration SDK is up
// every read answers the built-in default of the key; afterwards the SDK answers, with the same
// defaults until a fetched configuration has been activated, then with the fetched values.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/remote_config_sdk.h"

namespace Korvane::Services {

class RemoteConfig {
public:
    RemoteConfig() = delete;

    // True once the analytics SDK manager has initialised the SDK.
    static bool IsServiceAvailable();
    // Keeps the built-in defaults (the analytics SDK manager's warm-up hands them over).
    static void SetDefaultsRemoteConfig(const Platform::Sdk::ConfigDefaults& defaults);
    // Gives the kept defaults to the SDK.
    static void Initialize();
    // Fetches, reusing values younger than cacheExpiration, then activates them on success;
    // does nothing while the service is not available.
    static void RefreshRemoteConfig(std::chrono::seconds cacheExpiration);
    // The fetch continuation: activates when the service is available and the fetch succeeded.
    static void OnFetchDidComplete();

    // Without the service, each typed getter answers the default only when it has exactly the
    // getter's type, and otherwise logs "<key> is not <type>." and answers false or 0.
    static bool GetBoolean(std::string_view key);
    // The SDK's 64-bit value, kept within the 32-bit range.
    static std::int32_t GetInt(std::string_view key);
    static std::int64_t GetLong(std::string_view key);
    // The SDK's double rounded to float, kept within the float range.
    static float GetFloat(std::string_view key);
    static double GetDouble(std::string_view key);
    // Without the service, the text form of the default; empty for a key without one.
    static std::string GetString(std::string_view key);

    static Platform::Sdk::ConfigValue GetFromRemoteSettings(std::string_view key);
    static std::optional<Platform::Sdk::ConfigDefault> GetDefaultValueFromRemoteSettings(std::string_view key);

private:
    static inline std::optional<Platform::Sdk::ConfigDefaults> _defaultsRemoteConfig;
};

}  // namespace Korvane::Services

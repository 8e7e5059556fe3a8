// A key-value store kept in the player's cloud account and synchronised across devices. The
// update lists are raised when the platform reports that a value changed in the cloud.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/callback_list.h"

namespace Korvane::NativeServices {

class CloudKVStorage {
public:
    CloudKVStorage() = delete;

    static inline Core::Events::CallbackList<bool, const std::string&> OnBoolKeyUpdated;
    static inline Core::Events::CallbackList<std::int32_t, const std::string&> OnIntKeyUpdated;
    static inline Core::Events::CallbackList<float, const std::string&> OnFloatKeyUpdated;
    static inline Core::Events::CallbackList<const std::string&, const std::string&> OnStringKeyUpdated;

    // Registers the update callbacks, then synchronises.
    static void Startup();
    // True when the store was synchronised.
    static bool Synchronize();
    static void Reset();
    static void RegisterUpdateCallbacks();

    static bool GetBool(std::string_view key);
    static std::int32_t GetInteger(std::string_view key);
    static float GetFloat(std::string_view key);
    // None when the store has no text under the key.
    static std::optional<std::string> GetString(std::string_view key);
    static void SetBool(bool value, std::string_view key);
    static void SetInteger(std::int32_t value, std::string_view key);
    static void SetFloat(float value, std::string_view key);
    static void SetString(std::string_view value, std::string_view key);
};

}  // namespace Korvane::NativeServices

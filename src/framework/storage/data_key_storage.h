// A flat key-value store of typed entries, the seam between the typed storage domains and the
// engine's preference store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvane::Core::Storage {

class IDataKeyStorage {
public:
    virtual ~IDataKeyStorage() = default;

    // Makes every earlier write durable.
    virtual void Save() = 0;
    virtual bool Has(std::string_view key) const = 0;
    // Removes one entry; takes effect durably at the next Save.
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Each getter answers defaultValue for an absent entry.
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual double GetDouble(std::string_view key, double defaultValue = 0.0) const = 0;
    virtual void SetDouble(std::string_view key, double value) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

}  // namespace Korvane::Core::Storage

// IDataKeyStorage over the engine's shared preference store. The store keeps ints, floats and
// texts only: bools live as ints (1/0) and doubles as round-trip invariant text.
#pragma once

#include "framework/storage/data_key_storage.h"

namespace Korvane::Core::Storage {

class PreferencesStorage final : public IDataKeyStorage {
public:
    void Save() override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    // An unparsable stored text is logged and answers defaultValue.
    double GetDouble(std::string_view key, double defaultValue = 0.0) const override;
    void SetDouble(std::string_view key, double value) override;
    // True exactly when the stored int is greater than 0.
    bool GetBool(std::string_view key, bool defaultValue = false) const override;
    void SetBool(std::string_view key, bool value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
};

}  // namespace Korvane::Core::Storage

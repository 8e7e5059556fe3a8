// The engine's persistent preference store: 32-bit ints, 32-bit floats and texts by key.
// Writes stay in memory until Save, which commits them in one transaction (SQLite, WAL mode), so a
// saved value survives a crash or a killed process and a save costs microseconds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // Opens (or creates) the store file. A file that is corrupt or unreadable is logged, renamed
    // aside with a ".corrupt" suffix and replaced by a fresh store; opening never throws for it.
    // A file that cannot be written (a read-only folder or file, a full disk) is read into memory:
    // its values show, changes last for this run only, and that is logged once.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    // A store that lives in memory only (tests, or when no data folder can be written).
    static std::unique_ptr<PreferenceStore> InMemory();

    // The process-wide store the game uses; opened in the app's data folder on first use unless
    // one was installed with Install (tests install an in-memory or temporary store).
    static PreferenceStore& Shared();
    static void Install(std::unique_ptr<PreferenceStore> store);

    // A key holds one value of one type; setting it with another type replaces it. Getting it
    // as another type answers the default.
    virtual bool Has(std::string_view key) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Commits every change since the last save; a failure (full disk) is logged and the changes
    // stay pending for the next save.
    virtual void Save() = 0;
};

}  // namespace Platform

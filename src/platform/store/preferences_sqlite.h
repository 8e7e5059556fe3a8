// The preference store over one SQLite file: a table of (key, type, value) rows in WAL mode with
// synchronous=NORMAL. Committed values are mirrored in memory, so reads never touch the disk;
// changes wait in memory until Save writes them in one transaction.
#pragma once

#include "platform/store/preferences.h"

#include <map>
#include <memory>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens the file (":memory:" for a store without file), recovering from a damaged one as the
    // PreferenceStore contract says. Never throws for the file's state.
    static std::unique_ptr<SqlitePreferenceStore> OpenFile(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;

    bool Has(std::string_view key) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    // A stored value; monostate marks a pending deletion.
    using Value = std::variant<std::monostate, std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    struct Connection;
    explicit SqlitePreferenceStore(std::unique_ptr<Connection> connection, Values committed);
    static std::unique_ptr<SqlitePreferenceStore> Create(const std::string& path);
    // A store in memory that starts with what the file holds, for a file that cannot be written:
    // the player sees their progress, and is told once that it cannot be saved.
    static std::unique_ptr<SqlitePreferenceStore> ShowingWhatCannotBeSaved(const std::filesystem::path& file,
                                                                           const std::string& problem);

    const Value* Find(std::string_view key) const;
    void SetPending(std::string_view key, Value value);
    bool WritePending();
    void ApplyPendingToCommitted();

    std::unique_ptr<Connection> connection_;
    Values committed_;
    Values pending_;
    bool pendingDeleteAll_ = false;
};

}  // namespace Platform

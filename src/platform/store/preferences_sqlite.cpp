/*
 * Keeps typed preferences in an SQLite table but answers lookups from two maps in memory. OpenFile
 * tries the file first and falls back, depending on the error code, to a fresh file, to a memory
 * store showing the old values, or to an empty memory store. Setters and deletions only fill
 * pending_, lookups consult it before committed_, and Save writes it in one transaction and then
 * folds it into committed_. SQLite failures travel between these steps as SqliteError.
 */
#include "platform/store/preferences_sqlite.h"

#include "platform/base/log.h"
#include "platform/base/url_encoding.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Platform {
namespace {

constexpr std::string_view InMemoryName = ":memory:";

// The numbers are written to the type column of each row, so they are part of the file format:
// swapping Int and Float would make existing rows of type 0 decode as floats.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }
    // A file that holds something other than an intact store of ours; everything else (locks,
    // permissions, a full disk) says nothing about the file's content.
    bool MeansDamagedFile() const {
        // The low byte is the primary code and the higher bits only refine it: SQLITE_CORRUPT_VTAB
        // is 267, and 267 & 0xFF gives 11, SQLITE_CORRUPT.
        const int primary = code_ & 0xFF;
        // SQLITE_ERROR is included because a table named preferences with other columns passes the
        // integrity check and CREATE TABLE IF NOT EXISTS, and fails only when the statements
        // naming its columns are prepared.
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
               primary == SQLITE_ERROR;
    }

private:
    int code_;
};

[[noreturn]] void Throw(sqlite3* db, int code) {
    throw SqliteError(code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

void Check(sqlite3* db, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        Throw(db, code);
    }
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return Statement(statement);
}

void Execute(sqlite3* db, const char* sql) { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

int Step(sqlite3* db, sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    Check(db, code);
    return code;
}

void BindText(sqlite3* db, sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may end right after
    // it. The explicit length keeps zero bytes inside the text.
    Check(db, sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

// Copies the bytes because SQLite's pointer is valid only until the next step or finalize. NULL
// and an empty blob both come as a null pointer and yield an empty string.
std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

void RequireIntactFile(sqlite3* db) {
    const Statement check = Prepare(db, "PRAGMA quick_check");
    Step(db, check.get());
    const std::string verdict = ColumnBytes(check.get(), 0);
    // An intact file yields the single row "ok"; otherwise the rows describe problems, and the
    // first line is kept for the log. Without a line break, find returns npos and substr keeps
    // everything.
    if (verdict != "ok") {
        throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + verdict.substr(0, verdict.find('\n')));
    }
}

// The stored row as a value, or monostate for a row this version cannot read.
SqlitePreferenceStore::Value DecodeRow(sqlite3_stmt* row, const std::string& key) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == static_cast<int>(StoredType::Int) && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // A 64-bit value that does not fit is refused rather than cut: 3000000000 is above
        // 2147483647, so it falls through to the warning below.
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(value);
        }
    } else if (type == static_cast<int>(StoredType::Float)) {
        // SQLite keeps a NaN as NULL.
        if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
            return static_cast<float>(sqlite3_column_double(row, 2));
        }
    } else if (type == static_cast<int>(StoredType::String) && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
        return ColumnBytes(row, 2);
    }
    Log::Warning("Preference '" + key + "' has a value of an unknown form and is ignored");
    return std::monostate{};
}

SqlitePreferenceStore::Values LoadValues(sqlite3* db) {
    SqlitePreferenceStore::Values values;
    const Statement select = Prepare(db, "SELECT key, type, value FROM preferences");
    while (Step(db, select.get()) == SQLITE_ROW) {
        std::string key = ColumnBytes(select.get(), 0);
        SqlitePreferenceStore::Value value = DecodeRow(select.get(), key);
        // A row that cannot be decoded stays in the file but counts as absent here; it goes once a
        // Save writes or deletes its key, or carries out DeleteAll.
        if (!std::holds_alternative<std::monostate>(value)) {
            values.emplace(std::move(key), std::move(value));
        }
    }
    return values;
}

SqlitePreferenceStore::Values ReadValuesThrough(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | flags, nullptr);
    // SQLite can hand back a handle even when opening fails, and it must still be closed, so it
    // gets an owner before the result is checked.
    const Database db(raw);
    Check(raw, opened);
    RequireIntactFile(raw);
    return LoadValues(raw);
}

bool HoldsWriteAheadLog(const std::filesystem::path& file) {
    std::filesystem::path wal = file;
    wal += "-wal";
    std::error_code error;
    const auto size = std::filesystem::file_size(wal, error);
    return !error && size > 0;
}

// The values of a store that cannot be written (a read-only folder or file, a full disk). A
// read-only connection still needs the shared index beside the file, which such a folder may not
// let SQLite create; when no write-ahead log holds anything the file alone holds every value, and
// SQLite reads it as it stands (immutable), needing nothing beside it.
SqlitePreferenceStore::Values ReadValues(const std::filesystem::path& file) {
    try {
        return ReadValuesThrough(file.string(), 0);
    } catch (const SqliteError&) {
        // Commits still in the log are missing from the main file, so the immutable reading below
        // would show old values as current; the first error is passed on instead.
        if (HoldsWriteAheadLog(file)) throw;
    }
    // Encoded because this name is parsed as a URI: a bare '?' in the path would end it early and
    // turn the rest into parameters.
    return ReadValuesThrough("file:" + Url::PercentEncode(file.string()) + "?immutable=1", SQLITE_OPEN_URI);
}

void SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    std::filesystem::path wal = file;
    wal += "-wal";
    std::filesystem::path asideWal = aside;
    asideWal += "-wal";
    std::filesystem::path shm = file;
    shm += "-shm";
    std::error_code error;
    // The main file moves first: if that fails, its log stays beside it and the pair is still
    // together. A .corrupt file from an earlier time is replaced.
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("Cannot set the damaged preference store aside: " + error.message());
        return;
    }
    // The log belongs to the damaged file: it goes with it, and the shared-memory index is rebuilt.
    std::filesystem::rename(wal, asideWal, error);
    std::filesystem::remove(shm, error);
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    // Declared first so that it is destroyed last: members go in reverse order, and the statements
    // are finalized before their connection closes.
    Database db;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    // The order of steps matters: the handle is owned before the first check, so a failure closes
    // it; the read-only test and the journal setting precede the integrity check; the table must
    // exist before the statements naming it can be prepared. The returned values seed committed_.
    static std::pair<std::unique_ptr<Connection>, Values> Open(const std::string& path) {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        auto connection = std::make_unique<Connection>();
        connection->db.reset(raw);
        Check(raw, opened);
        sqlite3* db = connection->db.get();
        // SQLite opens a file it may not write for reading only, and every save would then fail.
        if (sqlite3_db_readonly(db, "main") == 1) throw SqliteError(SQLITE_READONLY, "the file is read-only");
        Execute(db, "PRAGMA journal_mode=WAL");
        // In WAL mode this skips the sync at each commit: a power cut may lose the latest saves
        // but does not corrupt the database.
        Execute(db, "PRAGMA synchronous=NORMAL");
        RequireIntactFile(db);
        // The value column has no declared type, so SQLite converts nothing and each value keeps
        // the storage class it was bound with, which DecodeRow compares with type.
        Execute(db, "CREATE TABLE IF NOT EXISTS preferences "
                    "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
        // IMMEDIATE takes the write lock at the start, so a competing writer shows up as a failed
        // BEGIN, before any row has been changed.
        connection->begin = Prepare(db, "BEGIN IMMEDIATE");
        connection->commit = Prepare(db, "COMMIT");
        connection->rollback = Prepare(db, "ROLLBACK");
        connection->upsert = Prepare(db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
        connection->remove = Prepare(db, "DELETE FROM preferences WHERE key = ?1");
        connection->removeAll = Prepare(db, "DELETE FROM preferences");
        Values values = LoadValues(db);
        return {std::move(connection), std::move(values)};
    }

    void Run(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        Step(db.get(), statement);
        sqlite3_reset(statement);
    }

    // A monostate deletes the key's row, and a key without a row is no error. Any other value
    // replaces the whole row, so a key can change its type.
    void Write(const std::string& key, const Value& value) const {
        sqlite3* raw = db.get();
        if (std::holds_alternative<std::monostate>(value)) {
            BindText(raw, remove.get(), 1, key);
            Run(remove.get());
            return;
        }
        sqlite3_stmt* statement = upsert.get();
        BindText(raw, statement, 1, key);
        if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            Check(raw, sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Int)));
            Check(raw, sqlite3_bind_int(statement, 3, *integer));
        } else if (const auto* real = std::get_if<float>(&value)) {
            Check(raw, sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Float)));
            Check(raw, sqlite3_bind_double(statement, 3, static_cast<double>(*real)));
        } else {
            Check(raw, sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::String)));
            BindText(raw, statement, 3, std::get<std::string>(value));
        }
        Run(statement);
    }

    void RollBackIfOpen() const {
        // Some errors, such as a full disk, can make SQLite end the transaction by itself, and a
        // ROLLBACK would then fail; autocommit is 0 only while one is open. The step's result is
        // ignored because an exception here would escape WritePending's catch block.
        if (sqlite3_get_autocommit(db.get()) == 0) {
            sqlite3_reset(rollback.get());
            sqlite3_step(rollback.get());
            sqlite3_reset(rollback.get());
        }
    }
};

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Create(const std::string& path) {
    auto [connection, values] = Connection::Open(path);
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(std::move(connection), std::move(values)));
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::ShowingWhatCannotBeSaved(const std::filesystem::path& file,
                                                                                     const std::string& problem) {
    Values values;
    try {
        values = ReadValues(file);
    } catch (const SqliteError& error) {
        Log::Error(problem + "; it cannot be read either (" + error.what() + "): preferences are kept in memory only");
        return Create(std::string(InMemoryName));
    }
    Log::Error(problem + "; what it holds is shown, but progress cannot be saved");
    // This database does not receive the file's values: they live in committed_, which is what
    // lookups read, and Save adds only new changes to the table.
    std::unique_ptr<Connection> memory = Connection::Open(std::string(InMemoryName)).first;
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(std::move(memory), std::move(values)));
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenFile(const std::filesystem::path& file) {
    const std::string path = file.string();
    if (path == InMemoryName) {
        return Create(path);
    }
    // The game must run on whatever the disk holds: without a usable file it keeps its
    // preferences for this run only.
    const auto inMemoryAfter = [&](const std::string& problem) {
        Log::Error(problem + "; preferences are kept in memory only");
        return Create(std::string(InMemoryName));
    };
    try {
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path());
        }
        return Create(path);
    } catch (const std::filesystem::filesystem_error& error) {
        return inMemoryAfter("Cannot create the folder of the preference store " + path + " (" + error.what() + ")");
    } catch (const SqliteError& error) {
        // A lock, a missing permission or a full disk leaves the file in place: only codes that
        // mean damage lead on to SetAside, since renaming an intact store would hide the player's
        // progress.
        if (!error.MeansDamagedFile()) {
            return ShowingWhatCannotBeSaved(file, "Cannot open the preference store " + path + " for writing (" +
                                                      error.what() + ")");
        }
        Log::Error("The preference store " + path + " is damaged (" + error.what() + "); it is set aside as " +
                   path + ".corrupt and replaced by a new store");
    }
    // Reached only for a damaged file. The failed connection was closed while the exception
    // unwound Open, so it no longer holds the file being renamed.
    SetAside(file);
    try {
        return Create(path);
    } catch (const SqliteError& error) {
        return inMemoryAfter("Cannot create a new preference store " + path + " (" + error.what() + ")");
    }
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Connection> connection, Values committed)
    : connection_(std::move(connection)), committed_(std::move(committed)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

// Looks in pending_, then lets a pending DeleteAll hide committed_, then looks there. With a=1 and
// b=2 committed, DeleteAll followed by setting a to 5 makes a read 5 and b absent before any Save.
// A pending deletion comes back as a pointer to a monostate, not as null, so callers must test for
// both.
const SqlitePreferenceStore::Value* SqlitePreferenceStore::Find(std::string_view key) const {
    if (const auto pending = pending_.find(key); pending != pending_.end()) {
        return &pending->second;
    }
    if (pendingDeleteAll_) {
        return nullptr;
    }
    const auto committed = committed_.find(key);
    return committed != committed_.end() ? &committed->second : nullptr;
}

bool SqlitePreferenceStore::Has(std::string_view key) const {
    const Value* value = Find(key);
    return value != nullptr && !std::holds_alternative<std::monostate>(*value);
}

// Types are not converted: a key holding the float 1.0 gives the default here, although Has
// reports it. A pending deletion gives the default too.
std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* value = Find(key);
    const auto* integer = value != nullptr ? std::get_if<std::int32_t>(value) : nullptr;
    return integer != nullptr ? *integer : defaultValue;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const auto* real = value != nullptr ? std::get_if<float>(value) : nullptr;
    return real != nullptr ? *real : defaultValue;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : std::string(defaultValue);
}

void SqlitePreferenceStore::SetPending(std::string_view key, Value value) {
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) { SetPending(key, value); }
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { SetPending(key, value); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) { SetPending(key, std::string(value)); }
void SqlitePreferenceStore::Delete(std::string_view key) { SetPending(key, std::monostate{}); }

// Earlier pending changes are dropped because they would be deleted anyway; those made after this
// call survive, since WritePending empties the table before it writes them.
void SqlitePreferenceStore::DeleteAll() {
    pending_.clear();
    pendingDeleteAll_ = true;
}

// A failed write leaves pending_ and the flag as they were, so lookups still show the changes and
// the next Save attempts all of them again.
void SqlitePreferenceStore::Save() {
    if (pending_.empty() && !pendingDeleteAll_) {
        return;
    }
    if (WritePending()) {
        ApplyPendingToCommitted();
    }
}

bool SqlitePreferenceStore::WritePending() {
    try {
        connection_->Run(connection_->begin.get());
        if (pendingDeleteAll_) {
            connection_->Run(connection_->removeAll.get());
        }
        for (const auto& [key, value] : pending_) {
            connection_->Write(key, value);
        }
        connection_->Run(connection_->commit.get());
        return true;
    } catch (const SqliteError& error) {
        connection_->RollBackIfOpen();
        Log::Error(std::string("Cannot save the preferences (") + error.what() + "); the changes stay pending");
        return false;
    }
}

// Repeats on the mirror what the transaction did to the table, in the same order, so it may run
// only after the commit succeeded. Values can be moved out because pending_ is cleared at the end.
void SqlitePreferenceStore::ApplyPendingToCommitted() {
    if (pendingDeleteAll_) {
        committed_.clear();
    }
    for (auto& [key, value] : pending_) {
        if (std::holds_alternative<std::monostate>(value)) {
            committed_.erase(key);
        } else {
            committed_.insert_or_assign(key, std::move(value));
        }
    }
    pending_.clear();
    pendingDeleteAll_ = false;
}

}  // namespace Platform

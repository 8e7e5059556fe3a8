/*
 * Wraps SQLite's C calls so that destructors release statements and connections, and failures in
 * opening, preparing, binding, stepping and executing become DatabaseError. A Statement is bound,
 * stepped and read, then Reset before it runs with new values. It keeps a plain pointer to the
 * connection and asks it for error texts, so the Database must outlive its statements.
 */
#include "sqlite_database.h"

#include <limits>
#include <utility>

namespace LevelServer {
namespace {

constexpr int BusyTimeoutMs = 5000;

// SQLite takes lengths as int and reads a negative one as "up to the terminating zero", so a size
// that does not fit must not be cast.
int SizeForSqlite(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw DatabaseError("text too long for the database");
    }
    return static_cast<int>(size);
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(sqlite3_prepare_v2(db_, sql.data(), SizeForSqlite(sql.size()), &statement_, nullptr));
}

// The source keeps a null statement, which sqlite3_finalize ignores, so the handle is finalized
// once.
Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text(statement_, index, text.data(), SizeForSqlite(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    // Neither a row nor the end means a failure, such as a lock held past the timeout, and Check
    // throws.
    Check(code);
    return false;
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    // sqlite3_reset keeps the bound values, hence the second call; a parameter not bound again is
    // then NULL.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::string Statement::Text(int column) const {
    // The text is fetched before its size, because the fetch may convert the value and the size
    // must be that of the result. A NULL column reads as an empty string.
    const auto* text = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    if (text == nullptr || size <= 0) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

void Statement::Check(int code) const {
    if (code != SQLITE_OK) {
        throw DatabaseError(std::string("database: ") + sqlite3_errmsg(db_));
    }
}

Database::Database(const std::filesystem::path& file) {
    const int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually leaves a handle even when opening fails. It holds the message, so that is
        // copied before the close; the destructor does not run for a constructor that throws.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        throw DatabaseError("cannot open the database " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, BusyTimeoutMs);
    // NORMAL is durable across a crash of this process in WAL mode; only a power cut may lose
    // the last commits, which for posted guesses and votes is acceptable.
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
}

Database::~Database() { sqlite3_close(db_); }

void Database::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string owned(sql);
    char* error = nullptr;
    if (sqlite3_exec(db_, owned.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw DatabaseError("database: " + message);
    }
}

}  // namespace LevelServer

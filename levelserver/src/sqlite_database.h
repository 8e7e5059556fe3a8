// A thin owner of one SQLite connection and its prepared statements. Every failure throws
// DatabaseError with SQLite's own message, so a caller never has to check result codes.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace LevelServer {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds are 1-based, as in SQLite; texts are copied, so temporaries are safe.
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    // Advances to the next row: true while one is there, false at the end.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // Clears the bindings and rewinds, so the statement can run again.
    void Reset();

    std::string Text(int column) const;
    std::int64_t Integer(int column) const;

private:
    void Check(int code) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class Database {
public:
    // Opens (creating when missing) the file in WAL mode; waits up to a few seconds on a lock held
    // by another process before failing.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one or more statements that take no parameters.
    void Execute(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(db_, sql); }

private:
    sqlite3* db_ = nullptr;
};

// Runs the body in a transaction opened by `begin`: committed when it returns, rolled back when it
// throws.
template <typename Body>
void InTransactionOpenedBy(Database& db, std::string_view begin, Body&& body) {
    db.Execute(begin);
    try {
        body();
    } catch (...) {
        db.Execute("ROLLBACK");
        throw;
    }
    db.Execute("COMMIT");
}

// A transaction that takes the write lock at once, so it never fails half-way for want of it.
template <typename Body>
void InTransaction(Database& db, Body&& body) {
    InTransactionOpenedBy(db, "BEGIN IMMEDIATE", std::forward<Body>(body));
}

// A read that sees one state of the database throughout, without holding writers up.
template <typename Body>
void InReadTransaction(Database& db, Body&& body) {
    InTransactionOpenedBy(db, "BEGIN", std::forward<Body>(body));
}

}  // namespace LevelServer

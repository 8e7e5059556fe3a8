// The engine's log: three levels, written to standard error and to the log file once one is set.
// Tests capture what is logged and assert messages exactly. Never log a secret.
#pragma once

#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string message;
    bool operator==(const Entry&) const = default;
};

void Write(Level level, std::string_view message);
// As Write for each message in turn, with one write to each sink for them all.
void WriteMany(Level level, std::span<const std::string> messages);
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

// Also appends every later message to this file (created with its folders); an empty path stops.
void SetFile(const std::filesystem::path& path);
// Messages below this level are not written to standard error (the file and captures get all).
void SetConsoleLevel(Level minimum);

// While a Capture lives, every message is also recorded in it (captures nest; each sees all).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Entry> Entries() const;
    bool Contains(Level level, std::string_view message) const;
    void Clear();

private:
    friend void WriteMany(Level, std::span<const std::string>);
    void Record(Level level, std::string_view message);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace Platform::Log

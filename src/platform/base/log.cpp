/*
 * Every message ends up in WriteMany, which formats the lines first and then, under one mutex,
 * hands them to standard error, the open file and the registered Capture objects. Those sinks sit
 * in one shared object that SetFile, SetConsoleLevel and the Capture constructor and destructor
 * change under the same mutex. Each Capture guards its own entries with a second mutex, taken
 * inside the first while recording.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace Platform::Log {
namespace {

// One lock for the sinks: messages from SDK threads must not interleave with the main thread's.
struct Sinks {
    std::mutex mutex;
    Level consoleMinimum = Level::Info;
    std::ofstream file;
    std::vector<Capture*> captures;
};

// Built on first use, so code that logs during static initialisation still finds a constructed
// object.
Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

std::string_view LevelName(Level level) {
    switch (level) {
    case Level::Info: return "Info";
    case Level::Warning: return "Warning";
    case Level::Error: return "Error";
    }
    return "Error";
}

std::string Line(Level level, std::string_view message) {
    std::string line;
    // Ten covers the longest decoration: "Warning" (7), ": " (2) and the newline (1).
    line.reserve(message.size() + 10);
    line.append(LevelName(level)).append(": ").append(message).push_back('\n');
    return line;
}

}  // namespace

void Write(Level level, std::string_view message) {
    // WriteMany takes strings, not views, so the one message is copied into a string that outlives
    // the call.
    const std::string owned(message);
    WriteMany(level, std::span(&owned, 1));
}

void WriteMany(Level level, std::span<const std::string> messages) {
    Sinks& sinks = TheSinks();
    std::string lines;
    for (const std::string& message : messages) {
        lines += Line(level, message);
    }
    std::lock_guard lock(sinks.mutex);
    if (level >= sinks.consoleMinimum) {
        std::fwrite(lines.data(), 1, lines.size(), stderr);
    }
    if (sinks.file.is_open()) {
        sinks.file << lines;
        // Flushed on each call, so the lines already logged are not left in the stream's buffer if
        // the program dies.
        sinks.file.flush();
    }
    // The sinks' mutex is still held here, so a Capture cannot finish its destructor while it is
    // being recorded into. Record must not log: the mutex is not recursive.
    for (Capture* capture : sinks.captures) {
        for (const std::string& message : messages) {
            capture->Record(level, message);
        }
    }
}

void SetFile(const std::filesystem::path& path) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    sinks.file.close();
    // Closing a stream that has no open file sets its fail bit; this resets it.
    sinks.file.clear();
    if (path.empty()) {
        return;
    }
    std::error_code ignored;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    sinks.file.open(path, std::ios::app);
    if (!sinks.file.is_open()) {
        // Nowhere else to report it: the console is the one sink left.
        const std::string line = Line(Level::Error, "Cannot open the log file " + path.string());
        // Written directly because Write would lock the mutex this function already holds.
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void SetConsoleLevel(Level minimum) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    sinks.consoleMinimum = minimum;
}

Capture::Capture() {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    sinks.captures.push_back(this);
}

Capture::~Capture() {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    std::erase(sinks.captures, this);
}

std::vector<Entry> Capture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool Capture::Contains(Level level, std::string_view message) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.level == level && entry.message == message;
    });
}

void Capture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void Capture::Record(Level level, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{level, std::string(message)});
}

}  // namespace Platform::Log

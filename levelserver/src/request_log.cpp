#include "request_log.h"

#include "platform/base/log.h"

#include <chrono>
#include <utility>

namespace LevelServer {
namespace {

// Lines reach the log within this time, or sooner once this many are waiting.
constexpr auto FlushInterval = std::chrono::milliseconds(100);
constexpr std::size_t FlushLines = 4096;
constexpr std::size_t MaxPendingLines = 256 * 1024;

}  // namespace

RequestLog::RequestLog() : writer_([this](std::stop_token stop) { Run(stop); }) {}

RequestLog::~RequestLog() {
    writer_.request_stop();
    writer_.join();
}

void RequestLog::Add(std::string line) {
    std::lock_guard lock(mutex_);
    if (pending_.size() >= MaxPendingLines) {
        ++dropped_;
        return;
    }
    pending_.push_back(std::move(line));
    if (pending_.size() == 1 || pending_.size() == FlushLines) {
        wake_.notify_one();
    }
}

void RequestLog::Run(std::stop_token stop) {
    std::vector<std::string> lines;
    for (;;) {
        std::size_t dropped = 0;
        {
            std::unique_lock lock(mutex_);
            // Asleep while there is nothing to write; once a line comes, the lines that follow it
            // within the interval are written with it.
            if (!wake_.wait(lock, stop, [this] { return !pending_.empty(); })) {
                return;
            }
            wake_.wait_for(lock, stop, FlushInterval, [this] { return pending_.size() >= FlushLines; });
            lines.swap(pending_);
            dropped = std::exchange(dropped_, 0);
        }
        Platform::Log::WriteMany(Platform::Log::Level::Info, lines);
        if (dropped > 0) {
            Platform::Log::Warning(std::to_string(dropped) +
                                   " request log lines were dropped: standard error did not keep up");
        }
        lines.clear();
    }
}

}  // namespace LevelServer

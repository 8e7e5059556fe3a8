// The server's log of requests: a line per request, handed over in a moment by the thread that
// answered it and written in batches by a thread of its own, so no request waits on standard error.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace LevelServer {

class RequestLog {
public:
    RequestLog();
    // Writes what is still pending.
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    // Safe from any thread. When standard error cannot keep up, lines beyond a bound are counted
    // and the count is logged instead, so memory stays bounded.
    void Add(std::string line);

private:
    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<std::string> pending_;
    std::size_t dropped_ = 0;
    std::jthread writer_;
};

}  // namespace LevelServer

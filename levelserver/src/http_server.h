// The HTTP engine: one thread per worker, each running the connections it was given, none of
// which ever blocks it, so a client that sends slowly or not at all holds up nobody else. Requests
// go to a handler; their headers and body must arrive within a deadline.
#pragma once

#include "http_message.h"
#include "request_log.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace LevelServer {

// How long a client has to send a whole request, headers and body, from when the server starts
// waiting for it. Beyond it the connection is closed; an idle kept-alive one too.
inline constexpr std::chrono::milliseconds RequestReadDeadline{5000};

struct HttpLimits {
    std::size_t maxBodyBytes = 64 * 1024;
    std::chrono::milliseconds requestReadDeadline = RequestReadDeadline;
};

// A worker per core: a worker only waits when it has nothing to do.
std::size_t MachineWorkers();

class HttpServer {
public:
    HttpServer(std::size_t workers, const HttpLimits& limits, RequestLog& log);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds the listening socket; port 0 picks a free one. Answers the port bound, or throws
    // std::runtime_error when the address cannot be bound.
    int Bind(const std::string& host, int port);
    // Serves with the handler until Stop; returns at once when Stop came first.
    void Run(HttpHandler& handler);
    // Safe from any thread, before, during or after Run. Connections still open are dropped.
    void Stop();

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace LevelServer

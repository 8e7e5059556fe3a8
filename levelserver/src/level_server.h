// The level server: its routes on the HTTP engine, the levels held in memory and kept current with
// the store, and the one writer that stores players' posts.
#pragma once

#include "http_server.h"
#include "level_api.h"
#include "level_catalogue.h"
#include "level_store.h"
#include "post_writer.h"
#include "request_log.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace LevelServer {

struct ServerOptions {
    std::string token;
    // No static files are served without a folder.
    std::optional<std::filesystem::path> staticRoot;
    std::size_t maxBodyBytes = 64 * 1024;
    std::size_t workers = MachineWorkers();
    std::chrono::milliseconds requestReadDeadline = RequestReadDeadline;
};

class Server {
public:
    // std::invalid_argument for an empty token or a static root that is not a folder.
    Server(LevelStore& store, const ServerOptions& options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds the listening socket; port 0 picks a free one. Answers the port bound, or throws
    // std::runtime_error when the address cannot be bound.
    int Bind(const std::string& host, int port);
    // Serves until Stop; returns at once when Stop came first.
    void Listen();
    // Safe from any thread, before, during or after Listen.
    void Stop();

private:
    // Picks up what another process changed in the store.
    void WatchContent(std::stop_token stop);

    // Declared in the order they depend on each other: the posts writer goes before the engine
    // whose connections it answers, and the log after every connection that writes to it.
    LevelCatalogue catalogue_;
    RequestLog log_;
    HttpServer http_;
    PostWriter posts_;
    LevelApi api_;
    std::jthread contentWatch_;
};

}  // namespace LevelServer

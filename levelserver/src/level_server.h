// The level server: the /v8 API (levels by rank, posted guesses, votes) behind a bearer token, and
// the static file host under /static/. Requests are served concurrently by a pool of threads.
#pragma once

#include "bearer_token.h"
#include "level_store.h"
#include "static_files.h"

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace LevelServer {

// httplib's own listening backlog is 5, which drops connections when a crowd of clients arrives at
// once (each dropped one waits a second to retry); the backlog is widened once the socket is bound.
class HttpServer : public httplib::Server {
public:
    void WidenBacklog(int backlog);
};

struct ServerOptions {
    std::string token;
    // No static files are served without a folder.
    std::optional<std::filesystem::path> staticRoot;
    std::size_t maxBodyBytes = 64 * 1024;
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
    void InstallRoutes();
    httplib::Server::HandlerResponse Screen(const httplib::Request& request,
                                            httplib::Response& response);
    void ServeWithoutBody(const httplib::Request& request, httplib::Response& response);
    void GetLevel(const httplib::Request& request, httplib::Response& response);
    void PostAnswers(const httplib::Request& request, httplib::Response& response);
    // kind is "like" or "dislike".
    void Vote(const std::string& kind, const std::string& idLevel, httplib::Response& response);
    void GetStatic(const httplib::Request& request, httplib::Response& response) const;

    LevelStore& store_;
    BearerToken token_;
    std::optional<StaticFolder> static_;
    HttpServer http_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> listening_{false};
};

}  // namespace LevelServer

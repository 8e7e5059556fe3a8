#include "level_server.h"

#include "platform/base/log.h"

#include <condition_variable>
#include <exception>
#include <mutex>

namespace LevelServer {
namespace {

// How soon a change that another process made to the store's levels is served.
constexpr auto ContentPollInterval = std::chrono::milliseconds(250);

}  // namespace

Server::Server(LevelStore& store, const ServerOptions& options)
    : catalogue_(store),
      http_(options.workers, HttpLimits{options.maxBodyBytes, options.requestReadDeadline}, log_),
      posts_([&store](std::span<const PlayerPost> posts) { store.AddPosts(posts); }),
      api_(catalogue_, posts_, options.token, options.staticRoot),
      contentWatch_([this](std::stop_token stop) { WatchContent(stop); }) {}

Server::~Server() { Stop(); }

int Server::Bind(const std::string& host, int port) { return http_.Bind(host, port); }

void Server::Listen() { http_.Run(api_); }

void Server::Stop() { http_.Stop(); }

void Server::WatchContent(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    bool failing = false;
    while (!stopped.wait_for(lock, stop, ContentPollInterval, [&stop] { return stop.stop_requested(); })) {
        try {
            if (catalogue_.RefreshIfChanged()) {
                Platform::Log::Info("the levels changed in the store: serving the new ones");
            }
            failing = false;
        } catch (const std::exception& error) {
            // Said once, not every interval; the levels in memory are served meanwhile.
            if (!failing) {
                Platform::Log::Error(std::string("cannot read the levels again: ") + error.what());
            }
            failing = true;
        }
    }
}

}  // namespace LevelServer

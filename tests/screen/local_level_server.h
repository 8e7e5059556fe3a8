// The reference level server run in the test's own process, for the tests that play the game
// against it (the game screen's here, the program's end to end).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace LevelServer {
class LevelStore;
class Server;
}  // namespace LevelServer

namespace ScreenTests {

// The reference level server on a free loopback port, over a store that holds the packs of a folder:
// the tests' own fixture packs unless told otherwise.
class LocalLevelServer {
public:
    explicit LocalLevelServer(const std::filesystem::path& folder,
                              const std::filesystem::path& packs = VANTLE_LEVEL_PACKS);
    ~LocalLevelServer();
    LocalLevelServer(const LocalLevelServer&) = delete;
    LocalLevelServer& operator=(const LocalLevelServer&) = delete;

    // The API root the game is pointed at.
    std::string EndpointURL() const;
    // The static file host's root.
    std::string StaticURL() const;
    LevelServer::LevelStore& Store() { return *store_; }

private:
    std::unique_ptr<LevelServer::LevelStore> store_;
    std::unique_ptr<LevelServer::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace ScreenTests

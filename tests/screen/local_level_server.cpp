/*
 * Runs a level server inside the test process. The constructor fills a store from the .json packs
 * of a folder, binds the server to a loopback port and then listens on a thread of its own. Both
 * URLs are built from the port that Bind returned.
 */
#include "screen/local_level_server.h"

#include <algorithm>
#include <vector>

#include "build_settings.h"
#include "level_server.h"
#include "level_store.h"
#include "pack_import.h"

namespace ScreenTests {

namespace {

std::string Root(int port) { return "http://127.0.0.1:" + std::to_string(port); }

}  // namespace

LocalLevelServer::LocalLevelServer(const std::filesystem::path& folder, const std::filesystem::path& packsFolder) {
    std::filesystem::create_directories(folder);
    store_ = std::make_unique<LevelServer::LevelStore>(folder / "levels.db");
    std::vector<std::filesystem::path> packs;
    for (const auto& entry : std::filesystem::directory_iterator(packsFolder)) {
        if (entry.path().extension() == ".json") packs.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting gives the import the same order on each run.
    std::sort(packs.begin(), packs.end());
    LevelServer::ImportPacks(*store_, packs, BuildSettings::ContentKey);
    LevelServer::ServerOptions options;
    options.token = std::string(BuildSettings::LevelServerToken);
    options.staticRoot = std::filesystem::path(VANTLE_STATIC_FILES);
    server_ = std::make_unique<LevelServer::Server>(*store_, options);
    // Port 0 asks the system for a free one. Binding before the thread starts means port_ is set
    // when the constructor returns.
    port_ = server_->Bind("127.0.0.1", 0);
    thread_ = std::thread([this] { server_->Listen(); });
}

LocalLevelServer::~LocalLevelServer() {
    // Stop comes first because join waits for Listen to return.
    server_->Stop();
    thread_.join();
}

std::string LocalLevelServer::EndpointURL() const { return Root(port_) + "/v8"; }

std::string LocalLevelServer::StaticURL() const { return Root(port_) + "/static"; }

}  // namespace ScreenTests

// A level server running in this process on a free loopback port, over a fresh store that holds a
// small English pack (a normal, a predictive and a learning level) encrypted with the game's key.
#pragma once

#include "level_server.h"
#include "level_store.h"

#include "support/temporary_folder.h"

#include <httplib.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace LevelServerTests {

inline constexpr std::string_view TestToken = "Tk7Qa2Wd9Ze4Xc1Vb8Nm3Lk6Jh5Gf0Ds";

// The small English pack the fixture imports; ranks 0 to 2.
std::string EnglishPackJson();
// Writes a pack file into the folder and answers its path.
std::filesystem::path WritePack(const TestSupport::TemporaryFolder& folder, std::string_view name,
                                std::string_view json);

class RunningServer {
public:
    // With a static root, static files are served from it.
    explicit RunningServer(std::optional<std::filesystem::path> staticRoot = std::nullopt);
    // With these options, whatever token they name: the server takes TestToken.
    explicit RunningServer(LevelServer::ServerOptions options);
    ~RunningServer();
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    // A client of this server that sends the bearer token given (none when empty).
    std::unique_ptr<httplib::Client> Client(std::string_view token = TestToken) const;
    LevelServer::LevelStore& Store() { return *store_; }
    std::filesystem::path DatabaseFile() const { return folder_ / "levels.db"; }
    int Port() const { return port_; }

private:
    TestSupport::TemporaryFolder folder_;
    std::unique_ptr<LevelServer::LevelStore> store_;
    std::unique_ptr<LevelServer::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

// Sends raw bytes to the port and answers the status code of the reply (0 when none came), for
// requests an HTTP client library would not send as written.
int RawRequestStatus(int port, std::string_view request);

}  // namespace LevelServerTests

/*
 * Builds what the server tests run against: a pack file, a store filled from it, and a server
 * listening on its own thread. The constructor sets these up in a fixed order and the destructor
 * ends the listening. Tests then reach the port through an httplib client, or through a bare
 * socket when the exact bytes matter.
 */
#include "server_fixture.h"

#include "pack_import.h"

#include "build_settings.h"
#include "platform/base/files.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace LevelServerTests {

// The first two levels give no id, and tests look them up as en-001 and en-002; the third names
// its own. Tests also rely on the themes and answers, so an edit here reaches them.
std::string EnglishPackJson() {
    return R"({"lang": "en", "levels": [
      {"theme": "Name something people do on a rainy day", "mode": "normal",
       "answers": ["Read a book", "Watch TV", "Sleep", "Play games", "Bake", "Watch movies", "Clean"],
       "prejoker": 2, "preanswer": [6]},
      {"theme": "Name a pet", "mode": "predictive",
       "answers": ["Dog", "Cat", "Fish", "Hamster", "Rabbit", "Bird", "Guinea pig"], "stats": false},
      {"theme": "Name a colour", "mode": "learning", "script": [0, 1, -1, 2, 3, 4, 5, 6],
       "id": "learn-colours", "indexBackground": 5}
    ]})";
}

std::filesystem::path WritePack(const TestSupport::TemporaryFolder& folder, std::string_view name,
                                std::string_view json) {
    const std::filesystem::path file = folder / name;
    Platform::Files::WriteFileAtomically(file, json);
    return file;
}

namespace {

LevelServer::ServerOptions WithStaticRoot(std::optional<std::filesystem::path> staticRoot) {
    LevelServer::ServerOptions options;
    options.staticRoot = std::move(staticRoot);
    return options;
}

}  // namespace

RunningServer::RunningServer(std::optional<std::filesystem::path> staticRoot)
    : RunningServer(WithStaticRoot(std::move(staticRoot))) {}

// The store is filled before it is handed to the server, and port_ is set before the thread
// starts, so both are ready when the constructor returns.
RunningServer::RunningServer(LevelServer::ServerOptions options) {
    store_ = std::make_unique<LevelServer::LevelStore>(folder_ / "levels.db");
    LevelServer::ImportPacks(*store_, {WritePack(folder_, "en.json", EnglishPackJson())},
                             BuildSettings::ContentKey);
    options.token = TestToken;
    server_ = std::make_unique<LevelServer::Server>(*store_, options);
    // Port 0 lets the system pick a free port, so test runs side by side do not collide.
    port_ = server_->Bind("127.0.0.1", 0);
    thread_ = std::thread([this] { server_->Listen(); });
}

// Stop comes first because join waits for Listen to return; destroying a thread that is still
// joinable would end the process.
RunningServer::~RunningServer() {
    server_->Stop();
    thread_.join();
}

std::unique_ptr<httplib::Client> RunningServer::Client(std::string_view token) const {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client->set_connection_timeout(5);
    client->set_read_timeout(10);
    if (!token.empty()) {
        client->set_bearer_token_auth(std::string(token));
    }
    return client;
}

int RawRequestStatus(int port, std::string_view request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) {
        return 0;
    }
    timeval timeout{10, 0};
    // A silent server makes recv fail after ten seconds, and the status stays 0.
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int status = 0;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char reply[64] = {};
        const ssize_t got = recv(socket, reply, sizeof reply - 1, 0);
        // "HTTP/1.1 200 ..." : the status follows the first space.
        if (got > 12) {
            // In "HTTP/1.1 404 Not Found" the status begins at index 9, and atoi stops at the
            // space after it.
            status = std::atoi(reply + 9);
        }
    }
    close(socket);
    return status;
}

}  // namespace LevelServerTests

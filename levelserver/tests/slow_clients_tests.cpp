// Clients that send their requests slowly, or not at all: they must neither hold up anyone else
// nor keep a connection for longer than the request deadline.
#include "server_fixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using LevelServerTests::RunningServer;
using LevelServerTests::TestToken;
using Clock = std::chrono::steady_clock;

constexpr const char* LevelRequestHead = "GET /v8/levels/rank/0/lang/en/country/US HTTP/1.1\r\nHost: x\r\n";
// How long a test waits for something that should happen at once, before calling it a failure.
constexpr int GiveUpMs = 10'000;

// A client socket on the server's port that sends exactly what it is told.
class RawClient {
public:
    explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = socket_ >= 0 &&
                     connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() {
        if (socket_ >= 0) close(socket_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return connected_; }

    bool Send(std::string_view bytes) {
        return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // True once the server has closed the connection, waiting up to the given time for it.
    bool ClosedWithin(int milliseconds) {
        pollfd ready{socket_, POLLIN, 0};
        if (poll(&ready, 1, milliseconds) <= 0) return false;
        char byte = 0;
        return recv(socket_, &byte, 1, MSG_PEEK) <= 0;
    }

    // The status of the answer that arrives next (0 when none came).
    int ReadStatus() {
        pollfd ready{socket_, POLLIN, 0};
        if (poll(&ready, 1, GiveUpMs) <= 0) return 0;
        char reply[64] = {};
        const ssize_t got = recv(socket_, reply, sizeof reply - 1, 0);
        return got > 12 ? std::atoi(reply + 9) : 0;
    }

private:
    int socket_;
    bool connected_ = false;
};

// Sends each client one more header line every two seconds until stopped.
class Trickle {
public:
    explicit Trickle(std::vector<std::unique_ptr<RawClient>>& clients)
        : thread_([&clients](std::stop_token stop) {
              std::mutex mutex;
              std::condition_variable_any tick;
              std::unique_lock lock(mutex);
              for (int line = 0; !tick.wait_for(lock, stop, std::chrono::seconds(2), [&] { return stop.stop_requested(); }); ++line) {
                  for (auto& client : clients) client->Send("X-Slow-" + std::to_string(line) + ": still here\r\n");
              }
          }) {}

private:
    std::jthread thread_;
};

TEST(SlowClients, DoNotHoldUpANormalRequest) {
    LevelServer::ServerOptions options;
    // Long enough that no slow client is cut off during the test: what is shown here is that they
    // hold nobody up, not the deadline.
    options.requestReadDeadline = std::chrono::minutes(5);
    RunningServer server(options);
    // More than every worker, and more than the 64 workers a thread-per-connection server had.
    const std::size_t slowCount = std::max<std::size_t>(80, 4 * options.workers);

    std::vector<std::unique_ptr<RawClient>> slow;
    for (std::size_t i = 0; i < slowCount; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.Port()));
        ASSERT_TRUE(slow.back()->Connected());
        ASSERT_TRUE(slow.back()->Send(LevelRequestHead));
    }
    std::optional<Trickle> trickle(std::in_place, slow);

    const auto start = Clock::now();
    const auto normal = server.Client()->Get("/v8/levels/rank/1/lang/en/country/US");
    const auto latency = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->status, 200);
    // A failure guard only: a server whose workers the slow clients held answered after seconds.
    EXPECT_LT(latency, std::chrono::seconds(2));

    // Every slow client was still there, mid-request, and is answered once it finishes.
    trickle.reset();
    const std::string end = "Authorization: Bearer " + std::string(TestToken) + "\r\n\r\n";
    for (auto& client : slow) {
        ASSERT_TRUE(client->Send(end));
        EXPECT_EQ(client->ReadStatus(), 200);
    }
    std::cout << "a normal level request was answered in " << latency.count() << " us while " << slowCount
              << " slow clients (a header line every 2 s) held connections on " << options.workers << " workers\n";
}

TEST(SlowClients, AreCutOffAtTheRequestDeadline) {
    LevelServer::ServerOptions options;
    options.requestReadDeadline = std::chrono::milliseconds(300);
    RunningServer server(options);
    struct Case {
        std::string name;
        std::string head;
        std::string trickled;  // sent again and again, a piece every 50 ms
    };
    const std::string auth = "Authorization: Bearer " + std::string(TestToken) + "\r\n";
    const std::vector<Case> cases = {
        {"headers", LevelRequestHead, "X-Slow: still here\r\n"},
        {"body", "POST /v8/answers HTTP/1.1\r\nHost: x\r\n" + auth + "Content-Length: 1000\r\n\r\n{", " "},
        {"nothing at all", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(server.Port());
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(client.Send(c.head));
        // Each piece arrives well within any per-read time-out; only an overall deadline ends it.
        bool closed = false;
        for (int piece = 0; piece < GiveUpMs / 50 && !closed; ++piece) {
            closed = client.ClosedWithin(50) || (!c.trickled.empty() && !client.Send(c.trickled));
        }
        EXPECT_TRUE(closed);
    }
    // The server itself goes on serving.
    EXPECT_EQ(server.Client()->Get("/v8/levels/rank/0/lang/en/country/US")->status, 200);
}

}  // namespace

// A small HTTP server on 127.0.0.1 for tests: it listens on a free port, answers each method and
// path with the response a test scripted (status, headers, body, a delay, or no answer at all),
// records every request it received, and stops cleanly when destroyed, releasing requests it holds.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace TestSupport {

struct ScriptedResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    // Real time the server waits before answering (a slow server).
    std::chrono::milliseconds delay{0};
    // Holds the request unanswered until the server stops.
    bool neverAnswer = false;
    // Sends the body in chunks without announcing its length.
    bool chunked = false;
};

struct RecordedRequest {
    std::string method;
    std::string path;  // without the query
    std::string query;  // "a=1&b=2", or empty
    std::string body;
    std::multimap<std::string, std::string> headers;  // names in lower case

    // The first value of a header (name in any case), or none.
    std::optional<std::string> Header(std::string_view name) const;
};

class LoopbackServer {
public:
    using Handler = std::function<ScriptedResponse(const RecordedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path = "/") const;

    // From now on answers `method` ("GET", "POST") on exactly this path with the response.
    // Paths without a script answer 404 "Not Found".
    void Respond(std::string_view method, std::string_view path, ScriptedResponse response);
    // The same with a response computed from each request.
    void RespondWith(std::string_view method, std::string_view path, Handler handler);

    // Requests received so far, in order of arrival.
    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;

    // Releases held requests and stops listening; the destructor does it too.
    void Stop();

private:
    ScriptedResponse Answer(const RecordedRequest& request);
    Handler HandlerFor(const std::string& method, const std::string& path) const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, Handler> handlers_;
    std::vector<RecordedRequest> requests_;
};

// A loopback port nothing listens on, so connecting to it is refused.
int ClosedLoopbackPort();

}  // namespace TestSupport

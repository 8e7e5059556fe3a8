/*
 * Runs an httplib server on a thread of its own and answers requests from a table of handlers
 * keyed by method and path. The constructor binds the port, starts the accept loop and waits until
 * it runs. A request is then copied, recorded, matched and answered in Answer, on the thread
 * httplib serves it from. One mutex guards the handlers, the recorded requests and the stop flag;
 * handlers run outside it. Stop raises the flag before it joins the thread, so that held requests
 * return first.
 */
#include "loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {
namespace {

std::string Lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

RecordedRequest Record(const httplib::Request& request) {
    RecordedRequest recorded{request.method, request.path, {}, request.body, {}};
    for (const auto& [name, value] : request.headers) {
        recorded.headers.emplace(Lowered(name), value);
    }
    // The query comes from the raw target: "/a?x=1&y=2" gives "x=1&y=2", and a target without a
    // question mark leaves it empty.
    const std::size_t question = request.target.find('?');
    if (question != std::string::npos) {
        recorded.query = request.target.substr(question + 1);
    }
    return recorded;
}

ScriptedResponse NotFound() {
    ScriptedResponse response;
    response.status = 404;
    response.body = "Not Found";
    return response;
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    // Record stored the names lowered, so lowering the asked name makes "Content-Type" find
    // "content-type".
    const auto found = headers.find(Lowered(name));
    return found != headers.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    // One request per connection: an idle kept-alive connection would hold the shutdown back.
    server_->set_keep_alive_max_count(1);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const ScriptedResponse scripted = Answer(Record(request));
        response.status = scripted.status;
        for (const auto& [name, value] : scripted.headers) response.set_header(name, value);
        if (!scripted.chunked) {
            response.set_content(scripted.body, scripted.contentType);
            return;
        }
        // httplib calls the provider after this handler has returned, so the lambda keeps its own
        // copy of the body.
        response.set_chunked_content_provider(
            scripted.contentType, [body = scripted.body](std::size_t offset, httplib::DataSink& sink) {
                // A body of 2500 bytes goes out as 1024, 1024 and 452; the next call finds nothing
                // left and ends the response.
                const std::size_t size = std::min<std::size_t>(1024, body.size() - offset);
                if (size > 0) {
                    sink.write(body.data() + offset, size);
                } else {
                    sink.done();
                }
                return true;
            });
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    server_->Put(".*", handle);
    server_->Delete(".*", handle);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("The loopback server cannot bind a port");
    }
    // The socket already listens, so connections queue until the accept loop below starts.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be lost and the loop would never end.
    while (!server_->is_running() && thread_.joinable()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a request that has just tested the flag cannot fall asleep after
        // the notification and miss it.
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    // A test may call Stop itself before the destructor does; the second call finds nothing to
    // join.
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Respond(std::string_view method, std::string_view path, ScriptedResponse response) {
    RespondWith(method, path, [response = std::move(response)](const RecordedRequest&) { return response; });
}

void LoopbackServer::RespondWith(std::string_view method, std::string_view path, Handler handler) {
    std::lock_guard lock(mutex_);
    // A later script for the same method and path replaces the earlier one.
    handlers_[{std::string(method), std::string(path)}] = std::move(handler);
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

// Takes no lock: the caller must hold mutex_, as Answer does. An empty handler means that nothing
// is scripted.
LoopbackServer::Handler LoopbackServer::HandlerFor(const std::string& method, const std::string& path) const {
    const auto found = handlers_.find({method, path});
    return found != handlers_.end() ? found->second : Handler();
}

ScriptedResponse LoopbackServer::Answer(const RecordedRequest& request) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the handler and the delay, so a test can see a request that is still
        // held.
        requests_.push_back(request);
        handler = HandlerFor(request.method, request.path);
    }
    // Called on a copy with the mutex free, so a handler may itself call Respond or Requests
    // without a deadlock.
    const ScriptedResponse response = handler ? handler(request) : NotFound();
    {
        std::unique_lock lock(mutex_);
        if (response.neverAnswer) {
            released_.wait(lock, [this] { return stopping_; });
        } else if (response.delay.count() > 0) {
            // Stop cuts the delay short, and the condition keeps a stray wake-up from ending it
            // early.
            released_.wait_for(lock, response.delay, [this] { return stopping_; });
        }
    }
    return response;
}

int ClosedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("Cannot create a socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads which one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    // Never listened on: once the socket is closed, connections to the port are refused.
    ::close(fd);
    if (port == 0) {
        throw std::runtime_error("Cannot find a free loopback port");
    }
    return port;
}

}  // namespace TestSupport

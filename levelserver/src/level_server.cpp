#include "level_server.h"

#include "answer_post.h"
#include "level_record.h"
#include "request_line.h"

#include "platform/base/log.h"

#include <nlohmann/json.hpp>

#include <sys/socket.h>

#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <stdexcept>
#include <thread>

namespace LevelServer {
namespace {

using Handled = httplib::Server::HandlerResponse;

constexpr std::string_view ApiPrefix = "/v8/";
constexpr std::string_view StaticPrefix = "/static/";
constexpr std::size_t StaticChunkBytes = 64 * 1024;
constexpr int ListenBacklog = 512;
constexpr std::size_t Workers = 64;
constexpr std::size_t KeepAliveRequests = 100;
constexpr const char* AnswersPath = "/v8/answers";
constexpr const char* VotePattern = R"(/v8/levels/(like|dislike)/([^/]+))";

// A request that ends with an error status; the message is safe to show the client.
class HttpError : public std::runtime_error {
public:
    HttpError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

void SetError(httplib::Response& response, int status, std::string_view message) {
    response.status = status;
    response.set_content(nlohmann::json{{"error", message}}.dump(-1, ' ', false,
                                                                 nlohmann::json::error_handler_t::replace),
                         "application/json");
}

// Ends the connection after a request whose body was never read, so that the body cannot be
// taken for the next request.
void RefuseUnread(httplib::Response& response, int status, std::string_view message) {
    SetError(response, status, message);
    response.set_header("Connection", "close");
}

bool MayCarryBody(const std::string& method) {
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

// Turns what a handler throws into its status and message, so that no request ends the server.
void Respond(httplib::Response& response, const std::function<void()>& handle) {
    try {
        handle();
    } catch (const HttpError& error) {
        SetError(response, error.Status(), error.what());
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("request failed: ") + error.what());
        SetError(response, 500, "internal error");
    }
}

template <typename Handler>
httplib::Server::Handler Guarded(Handler handler) {
    return [handler](const httplib::Request& request, httplib::Response& response) {
        Respond(response, [&] { handler(request, response); });
    };
}

std::string_view StatusMessage(int status) {
    switch (status) {
    case 400: return "bad request";
    case 401: return "unauthorized";
    case 404: return "not found";
    case 413: return "body too large";
    default: return "error";
    }
}

}  // namespace

void HttpServer::WidenBacklog(int backlog) {
    // Calling listen again on a listening socket only changes its backlog.
    ::listen(svr_sock_, backlog);
}

Server::Server(LevelStore& store, const ServerOptions& options)
    : store_(store), token_(options.token) {
    if (options.staticRoot) {
        static_.emplace(*options.staticRoot);
    }
    http_.set_payload_max_length(options.maxBodyBytes);
    // httplib writes headers and body separately; without this, Nagle's algorithm and the
    // client's delayed acknowledgement hold every small response back for tens of milliseconds.
    http_.set_tcp_nodelay(true);
    // httplib gives each connection a worker for as long as it is kept alive: enough workers for
    // a crowd of players, and connections recycled often enough that a queued one is not starved.
    http_.set_keep_alive_max_count(KeepAliveRequests);
    http_.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    InstallRoutes();
}

Server::~Server() { Stop(); }

void Server::InstallRoutes() {
    http_.set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            return Screen(request, response);
        });
    http_.Get(R"(/v8/levels/rank/([^/]+)/lang/([^/]+)/country/([^/]+))",
              Guarded([this](const auto& request, auto& response) { GetLevel(request, response); }));
    http_.Post(AnswersPath,
               Guarded([this](const auto& request, auto& response) { PostAnswers(request, response); }));
    http_.Post(VotePattern, Guarded([this](const auto& request, auto& response) {
                   Vote(request.matches[1].str(), request.matches[2].str(), response);
               }));
    http_.Get(R"(/static/(.*))",
              Guarded([this](const auto& request, auto& response) { GetStatic(request, response); }));
    http_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            SetError(response, response.status, StatusMessage(response.status));
        }
    });
    http_.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        Platform::Log::Info(
            RequestLogLine(request.remote_addr, request.method, request.path, response.status));
    });
}

// Runs before a body is read: refuses unauthenticated API calls and bodies whose size is not
// known up front (chunked or compressed bodies would escape the size cap), and serves requests
// that carry no body at all, which httplib would otherwise wait on until its read time-out.
Handled Server::Screen(const httplib::Request& request, httplib::Response& response) {
    if (request.path.starts_with(ApiPrefix) &&
        !token_.Accepts(request.get_header_value("Authorization"))) {
        RefuseUnread(response, 401, "a valid bearer token is required");
        response.set_header("WWW-Authenticate", "Bearer");
        return Handled::Handled;
    }
    if (!MayCarryBody(request.method)) {
        return Handled::Unhandled;
    }
    if (request.has_header("Transfer-Encoding")) {
        RefuseUnread(response, 411, "a body needs a Content-Length");
        return Handled::Handled;
    }
    if (request.has_header("Content-Encoding")) {
        RefuseUnread(response, 415, "compressed bodies are not accepted");
        return Handled::Handled;
    }
    if (!request.has_header("Content-Length")) {
        Respond(response, [&] { ServeWithoutBody(request, response); });
        return Handled::Handled;
    }
    return Handled::Unhandled;
}

void Server::ServeWithoutBody(const httplib::Request& request, httplib::Response& response) {
    static const std::regex votePath(VotePattern);
    std::smatch vote;
    if (request.method == "POST" && std::regex_match(request.path, vote, votePath)) {
        Vote(vote[1].str(), vote[2].str(), response);
    } else if (request.method == "POST" && request.path == AnswersPath) {
        throw HttpError(400, "the body is not valid JSON");
    } else {
        throw HttpError(404, "not found");
    }
}

void Server::GetLevel(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::int32_t> rank = ParseRank(request.matches[1].str());
    if (!rank) {
        throw HttpError(400, "the rank must be a non-negative decimal number");
    }
    const std::optional<StoredLevel> level =
        store_.LevelAt(request.matches[2].str(), request.matches[3].str(), *rank);
    if (!level) {
        response.status = 204;
        return;
    }
    response.set_content(LevelRecordJson(*level), "application/json");
}

void Server::PostAnswers(const httplib::Request& request, httplib::Response& response) {
    AnswerPost post;
    try {
        post = ParseAnswerPost(request.body);
    } catch (const MalformedBody& error) {
        throw HttpError(400, error.what());
    }
    if (!store_.HasLevel(post.idLevel)) {
        throw HttpError(404, "no level has this id");
    }
    store_.AddAnswerPost(post.idLevel, post.lang, post.country, post.answers);
    response.status = 204;
}

void Server::Vote(const std::string& kind, const std::string& idLevel, httplib::Response& response) {
    if (!store_.HasLevel(idLevel)) {
        throw HttpError(404, "no level has this id");
    }
    store_.AddVote(idLevel, kind == "like");
    response.status = 204;
}

void Server::GetStatic(const httplib::Request& request, httplib::Response& response) const {
    if (!static_) {
        throw HttpError(404, "no static files are served");
    }
    const StaticFile found = static_->Find(std::string_view(request.path).substr(StaticPrefix.size()));
    if (found.lookup == StaticLookup::Rejected) {
        throw HttpError(400, "the path must stay inside the static folder");
    }
    if (found.lookup == StaticLookup::Missing) {
        throw HttpError(404, "no such file");
    }
    auto in = std::make_shared<std::ifstream>(found.file, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(found.file, error);
    if (error || !*in) {
        throw HttpError(404, "no such file");
    }
    response.set_content_provider(
        static_cast<std::size_t>(size), std::string(ContentTypeFor(found.file)),
        [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::string chunk(std::min(length, StaticChunkBytes), '\0');
            in->seekg(static_cast<std::streamoff>(offset));
            in->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            const auto got = static_cast<std::size_t>(in->gcount());
            // A file that shrank while being sent ends the response rather than padding it.
            return got > 0 && sink.write(chunk.data(), got);
        });
}

int Server::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? http_.bind_to_any_port(host) : (http_.bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    http_.WidenBacklog(ListenBacklog);
    return bound;
}

void Server::Listen() {
    // Set before checking for a stop, and Stop does the reverse, so one of the two always sees
    // the other and a stop is never lost.
    listening_ = true;
    if (!stopRequested_) {
        http_.listen_after_bind();
    }
    listening_ = false;
}

void Server::Stop() {
    stopRequested_ = true;
    // httplib ignores a stop that arrives before its loop runs; wait for the loop to start.
    while (listening_ && !http_.is_running()) {
        std::this_thread::yield();
    }
    http_.stop();
}

}  // namespace LevelServer

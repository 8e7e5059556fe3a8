// What the HTTP engine and the routes exchange: a request as the routes see it, the response they
// give, and the handler the engine calls. Nothing here knows how bytes reach the network.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace LevelServer {

struct HttpRequest {
    std::string method;
    std::string path;           // percent-decoded once, without the query
    std::string authorization;  // the Authorization header, or empty
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    // Sent instead of the body when set: the file's content, read as it is sent.
    std::optional<std::filesystem::path> file;
    std::vector<std::pair<std::string, std::string>> headers;
};

// A response whose body is {"error": message}; the message is safe to show the client.
HttpResponse ErrorResponse(int status, std::string_view message);
// A response with no body, such as 204.
HttpResponse EmptyResponse(int status);

// Takes the response to a request, exactly once, from any thread.
using Reply = std::function<void(HttpResponse)>;

class HttpHandler {
public:
    virtual ~HttpHandler() = default;

    // Called once a request's headers are in, before its body is read (head.body is empty): a
    // response here answers the request without reading the body at all.
    virtual std::optional<HttpResponse> Screen(const HttpRequest& head) = 0;
    // Called with the whole request; replies at once or later, and never throws.
    virtual void Handle(HttpRequest request, Reply reply) = 0;
};

}  // namespace LevelServer

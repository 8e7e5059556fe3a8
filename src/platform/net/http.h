// HTTP requests as the engine's web request offers them: method, URL, headers, body, time-out,
// the response body in memory or streamed into a file, status code, error text and the three
// failure kinds. Requests are stepped by the frame loop through a Transport (no worker threads);
// completion callbacks run on the main thread, inside Transport::Poll.
//
// Rules every request follows: only http and https; plain http only to loopback hosts
// (127.0.0.0/8, ::1, localhost), and redirects only under the same rules; certificates are
// verified; the response body is capped (32 MiB unless set otherwise).
//
// Error texts: "Cannot connect to destination host", "Cannot resolve destination host",
// "Request timeout", "Unable to complete SSL connection", "Failed to receive data",
// "Failed to transmit data", "Received no data in response", "Redirect limit exceeded",
// "Request aborted", "Unsupported protocol", "Malformed URL", "Insecure connection not allowed"
// (connection errors); "HTTP/1.1 404 Not Found" and the like for a status of 400 or more
// (protocol errors); "Failed to write data" and "Response exceeds the size limit of N bytes"
// (data-processing errors). Other transport failures carry libcurl's own description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sequences/routine.h"

namespace Platform {
class Engine;
}

namespace Platform::Http {

enum class Method { Get, Post };

// How a finished request failed; None while running and after a success.
enum class ErrorKind { None, ConnectionError, ProtocolError, DataProcessingError };

inline constexpr std::size_t DefaultMaxResponseBytes = 32 * 1024 * 1024;

class Transport;
class WaitForRequest;

class Request : public std::enable_shared_from_this<Request> {
public:
    static std::shared_ptr<Request> Get(std::string url);
    // The body is sent as it is; set "Content-Type" for it.
    static std::shared_ptr<Request> Post(std::string url, std::string body);

    // Settings, before the request is sent (afterwards they throw std::logic_error).
    // Replaces a header of the same name (names compare without letter case).
    void SetHeader(std::string_view name, std::string_view value);
    // Seconds of the engine's unscaled clock before the request fails as "Request timeout"; 0: none.
    void SetTimeout(double seconds);
    // Streams the body into this file (through "<file>.part", renamed on success); on failure
    // neither the partial file nor any change to `file` is left.
    void SetDownloadFile(std::filesystem::path file);
    void SetMaxResponseBytes(std::size_t bytes);
    // Runs once, on the main thread, when the request is done (succeeded, failed or aborted).
    void OnCompleted(std::function<void(const Request&)> callback);

    // Starts the request on the shared transport; the wait goes on once it is done.
    WaitForRequest Send();
    // Ends a running request as a connection error "Request aborted"; nothing once done.
    void Abort();

    Method GetMethod() const { return method_; }
    const std::string& Url() const { return url_; }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }
    const std::string& RequestBody() const { return requestBody_; }
    double Timeout() const { return timeoutSeconds_; }
    const std::optional<std::filesystem::path>& DownloadFile() const { return downloadFile_; }
    std::size_t MaxResponseBytes() const { return maxResponseBytes_; }

    bool IsSent() const { return sent_; }
    bool IsDone() const { return done_; }
    ErrorKind Error() const { return error_; }
    // Empty unless the request failed.
    const std::string& ErrorText() const { return errorText_; }
    // The final response's status, 0 when none arrived.
    std::int64_t StatusCode() const { return statusCode_; }
    // The body kept in memory (empty when it went to a file).
    const std::string& Body() const { return body_; }
    // A header of the final response (names compare without letter case).
    std::optional<std::string> ResponseHeader(std::string_view name) const;

private:
    friend class Transport;
    Request(Method method, std::string url, std::string body);
    void RequireNotSent() const;
    void Finish(ErrorKind error, std::string errorText);

    Method method_;
    std::string url_;
    std::string requestBody_;
    std::vector<std::pair<std::string, std::string>> headers_;
    double timeoutSeconds_ = 0.0;
    std::optional<std::filesystem::path> downloadFile_;
    std::size_t maxResponseBytes_ = DefaultMaxResponseBytes;
    std::function<void(const Request&)> onCompleted_;
    Transport* transport_ = nullptr;

    bool sent_ = false;
    bool done_ = false;
    ErrorKind error_ = ErrorKind::None;
    std::string errorText_;
    std::int64_t statusCode_ = 0;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
};

// Runs requests over libcurl's multi interface, advanced only by Poll.
class Transport {
public:
    // Seconds on a monotonic clock; time-outs are measured on it.
    using Clock = std::function<double()>;

    explicit Transport(Clock clock);
    // Requests still running end as aborted, without their callbacks.
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    // The process-wide transport, on the current engine's unscaled clock (a steady clock when
    // no engine exists); Install replaces it (tests install one on their own clock).
    static Transport& Shared();
    static void Install(std::unique_ptr<Transport> transport);

    // Starts the request; a URL the rules refuse fails without any network traffic. Throws
    // std::logic_error for a request sent before.
    void Start(const std::shared_ptr<Request>& request);
    // Advances every transfer without blocking, ends those past their time-out and runs the
    // callbacks of the requests that finished.
    void Poll();
    // Waits up to `maxWaitSeconds` of real time for socket activity, then polls. For loops
    // that have nothing else to do (tests, tools); the frame loop uses Poll.
    void WaitAndPoll(double maxWaitSeconds);
    std::size_t InFlight() const;

private:
    struct Transfer;
    struct Multi;
    void Complete(Transfer& transfer, ErrorKind error, std::string errorText);
    void FinishTransfer(Transfer& transfer, int curlCode);
    void Restart(Transfer& transfer, const std::string& location);
    void Abort(Request& request);
    void ExpireTimeouts();
    void RunCallbacks();
    friend class Request;

    Clock clock_;
    std::unique_ptr<Multi> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::shared_ptr<Request>> finished_;
};

// Goes on once the request is done; co_await it inside a routine.
class WaitForRequest final : public Wait {
public:
    explicit WaitForRequest(std::shared_ptr<Request> request) : request_(std::move(request)) {}
    bool IsReadyAtOnce(const FrameTime&) override;
    bool IsReady(const FrameTime&) override;
    const std::shared_ptr<Request>& GetRequest() const { return request_; }

private:
    std::shared_ptr<Request> request_;
};

// Polls the shared transport at the start of every frame of this engine.
void AttachToEngine(Engine& engine);

}  // namespace Platform::Http

/*
 * Serves one client socket as a chain of asynchronous steps: read the headers, screen them, read
 * the body, hand the request to the handler, write the answer, then read the next request or
 * close. Each pending step holds a shared pointer to the connection, so a step that starts nothing
 * further lets it be destroyed, which closes the socket. Requests never overlap, which is why the
 * parser, method, path and version can be plain members reused for each one. Refusals made before
 * the body is read take the same way out through Answer, but end the connection.
 */
#include "http_connection.h"

#include "request_line.h"

#include <boost/asio/dispatch.hpp>

#include <chrono>
#include <cstdint>
#include <limits>
#include <utility>

namespace LevelServer {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::size_t MaxHeaderBytes = 16 * 1024;
constexpr std::size_t MaxTargetBytes = 8 * 1024;
// A client that stops reading an answer for this long is cut off.
constexpr auto WriteStallLimit = std::chrono::seconds(30);
constexpr auto LingerLimit = std::chrono::seconds(2);
constexpr std::size_t LingerReadBytes = 4096;

// The request was not read to its end, so the connection cannot carry another.
constexpr bool CloseAfter = true;

std::string_view View(boost::beast::string_view text) { return {text.data(), text.size()}; }

// Any failure to open gives nullopt, which Answer turns into a 404.
std::optional<http::file_body::value_type> OpenFile(const std::filesystem::path& path) {
    http::file_body::value_type file;
    beast::error_code error;
    file.open(path.c_str(), beast::file_mode::scan, error);
    if (error) {
        return std::nullopt;
    }
    return file;
}

template <typename Body>
http::response<Body> Message(const HttpResponse& response, unsigned version, bool keepAlive,
                             typename Body::value_type body) {
    http::response<Body> message(static_cast<http::status>(response.status), version, std::move(body));
    if (!response.contentType.empty()) {
        message.set(http::field::content_type, response.contentType);
    }
    // set replaces a field of the same name, so a Content-Type listed here overrides the one
    // above, and the last of two equal names wins.
    for (const auto& [name, value] : response.headers) {
        message.set(name, value);
    }
    message.keep_alive(keepAlive);
    // Derives Content-Length from the body, which must therefore already be in the message.
    message.prepare_payload();
    return message;
}

}  // namespace

// Keeps the message and its serializer alive together across partial writes. The serializer refers
// to the message, so the message must be declared first and the pair must stay at one address,
// hence the shared pointer.
template <typename Body>
struct HttpConnection::Outgoing {
    explicit Outgoing(http::response<Body> response) : message(std::move(response)), serializer(message) {}
    http::response<Body> message;
    http::response_serializer<Body> serializer;
};

// The handler, log and limits are kept by reference and must outlive the connection.
HttpConnection::HttpConnection(Socket socket, HttpHandler& handler, RequestLog& log, const HttpLimits& limits)
    : stream_(std::move(socket)), handler_(handler), log_(log), limits_(limits) {
    beast::error_code error;
    const auto peer = stream_.socket().remote_endpoint(error);
    // The client may already be gone, in which case the address cannot be read and the log shows
    // "-".
    peer_ = error ? "-" : peer.address().to_string();
    // Each answer goes out in one write; waiting to merge it with more would only delay it.
    stream_.socket().set_option(asio::ip::tcp::no_delay(true), error);
}

// shared_from_this needs an existing shared pointer to the connection, so reading cannot begin in
// the constructor.
void HttpConnection::Start() {
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
}

void HttpConnection::ReadHeader() {
    // A parser serves one message only, so each request gets a new one. The buffer is kept, as it
    // may already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(MaxHeaderBytes);
    // The body's size is checked once the request has been screened.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    // Placeholders for the log line, in case the headers cannot be read; they also clear the
    // previous request's values.
    method_ = "-";
    path_ = "-";
    // The clock starts before the first byte arrives, so it also bounds how long a kept connection
    // may sit idle.
    stream_.expires_after(limits_.requestReadDeadline);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                                self->OnHeader(error);
                            });
}

void HttpConnection::OnHeader(const beast::error_code& error) {
    if (error) {
        OnUnreadable(error);
        return;
    }
    const auto& message = parser_->get();
    method_ = std::string(View(message.method_string()));
    path_ = DecodedPath(View(message.target()));
    version_ = message.version();
    keepAlive_ = message.keep_alive();
    // With otherwise small headers, a 10 KiB target fits the 16 KiB header limit and gets 414
    // here, while a 20 KiB one fails earlier with 431.
    if (message.target().size() > MaxTargetBytes) {
        Answer(ErrorResponse(414, "the request target is too long"), CloseAfter);
        return;
    }
    HttpRequest request{method_, path_, std::string(View(message[http::field::authorization])), {}};
    // Screening comes before the body is read, so a refused request costs no body transfer.
    if (std::optional<HttpResponse> refused = handler_.Screen(request)) {
        Answer(std::move(*refused), CloseAfter);
    } else if (message.count(http::field::transfer_encoding) > 0) {
        // Only a body whose length is known up front can be held to the cap before it is read.
        Answer(ErrorResponse(411, "a body needs a Content-Length"), CloseAfter);
    } else if (message.count(http::field::content_encoding) > 0) {
        Answer(ErrorResponse(415, "compressed bodies are not accepted"), CloseAfter);
    } else if (parser_->content_length().value_or(0) > limits_.maxBodyBytes) {
        // A missing length counts as 0, and a body of exactly the maximum size is accepted.
        Answer(ErrorResponse(413, "body too large"), CloseAfter);
    } else if (parser_->is_done()) {
        // The headers alone complete a request that has no body, so there is nothing more to read.
        Dispatch(std::move(request));
    } else {
        // The request deadline set before the headers still runs: it covers the body too.
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this(), request = std::move(request)](
                             const beast::error_code& bodyError, std::size_t) mutable {
                             self->OnBody(bodyError, std::move(request));
                         });
    }
}

void HttpConnection::OnBody(const beast::error_code& error, HttpRequest request) {
    if (error) {
        OnUnreadable(error);
        return;
    }
    request.body = std::move(parser_->get().body());
    Dispatch(std::move(request));
}

void HttpConnection::OnUnreadable(const beast::error_code& error) {
    // The first two errors belong to the HTTP category but still mean the client stopped sending,
    // so they are named explicitly. Errors from other categories, such as a timeout, come from the
    // transport. Returning without a new operation drops the connection.
    if (error == http::error::end_of_stream || error == http::error::partial_message ||
        error.category() != http::make_error_code(http::error::bad_method).category()) {
        // The client left, or was cut off at the deadline: nobody is there to answer.
        return;
    }
    if (error == http::error::header_limit) {
        Answer(ErrorResponse(431, "the request headers are too large"), CloseAfter);
    } else {
        Answer(ErrorResponse(400, "malformed request"), CloseAfter);
    }
}

void HttpConnection::Dispatch(HttpRequest request) {
    // A handler may take its time (a post waits for its transaction); the client is not to blame.
    stream_.expires_never();
    // The handler may respond later or from another thread, so the answer is dispatched back to
    // the stream's executor before connection state is touched. The captured pointer keeps the
    // connection alive meanwhile.
    handler_.Handle(std::move(request), [self = shared_from_this()](HttpResponse response) {
        asio::dispatch(self->stream_.get_executor(), [self, response = std::move(response)]() mutable {
            self->Answer(std::move(response), !CloseAfter);
        });
    });
}

void HttpConnection::Answer(HttpResponse response, bool closeAfter) {
    std::optional<http::file_body::value_type> file;
    // The file is opened before logging so that the log line carries the final status, 404 if
    // opening failed.
    if (response.file) {
        file = OpenFile(*response.file);
        if (!file) {
            response = ErrorResponse(404, "no such file");
        }
    }
    log_.Add(RequestLogLine(peer_, method_, path_, response.status));
    // After a failed header read keepAlive_ may still be the previous request's value; closeAfter
    // overrides it.
    const bool keepAlive = keepAlive_ && !closeAfter;
    if (file) {
        WriteSome(std::make_shared<Outgoing<http::file_body>>(
            Message<http::file_body>(response, version_, keepAlive, std::move(*file))));
    } else {
        WriteSome(std::make_shared<Outgoing<http::string_body>>(
            Message<http::string_body>(response, version_, keepAlive, std::move(response.body))));
    }
}

template <typename Body>
void HttpConnection::WriteSome(std::shared_ptr<Outgoing<Body>> outgoing) {
    // Each write has its own limit, so a long answer to a client that keeps reading goes out whole.
    stream_.expires_after(WriteStallLimit);
    // Taken before the lambda moves the shared pointer away; the object it refers to stays where
    // it is.
    auto& serializer = outgoing->serializer;
    http::async_write_some(stream_, serializer,
                           [self = shared_from_this(), outgoing = std::move(outgoing)](
                               const beast::error_code& error, std::size_t) mutable {
                               if (error) {
                                   return;
                               }
                               if (!outgoing->serializer.is_done()) {
                                   // Repeats until the serializer has sent everything, renewing
                                   // the time limit for each part.
                                   self->WriteSome(std::move(outgoing));
                                   return;
                               }
                               self->AfterAnswer(outgoing->message.keep_alive());
                           });
}

void HttpConnection::AfterAnswer(bool keepAlive) {
    if (keepAlive) {
        ReadHeader();
    } else {
        Linger();
    }
}

void HttpConnection::Linger() {
    beast::error_code ignored;
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    // Set once for the whole drain and not renewed per read, so a client that keeps sending is
    // still cut off after two seconds.
    stream_.expires_after(LingerLimit);
    DrainSome();
}

void HttpConnection::DrainSome() {
    // The bytes are never committed to the buffer, so each read reuses the same space and the data
    // is discarded. The loop ends on any error, including the client closing or the deadline
    // passing.
    stream_.async_read_some(buffer_.prepare(LingerReadBytes),
                            [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                                if (!error) {
                                    self->DrainSome();
                                }
                            });
}

}  // namespace LevelServer

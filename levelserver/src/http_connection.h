// One client connection: its requests read, screened and answered one after the other, each read
// within the request deadline and each answer written while the client keeps reading.
#pragma once

#include "http_message.h"
#include "http_server.h"
#include "request_log.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <memory>
#include <optional>
#include <string>

namespace LevelServer {

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    // Bound to its worker's context itself rather than to any executor: every operation on it
    // runs there, and this spares each one a type-erased executor.
    using Executor = boost::asio::io_context::executor_type;
    using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Executor>;

    HttpConnection(Socket socket, HttpHandler& handler, RequestLog& log, const HttpLimits& limits);

    // Starts reading on the socket's own worker; the connection keeps itself alive until done.
    void Start();

private:
    template <typename Body>
    struct Outgoing;

    void ReadHeader();
    void OnHeader(const boost::beast::error_code& error);
    void OnBody(const boost::beast::error_code& error, HttpRequest request);
    void OnUnreadable(const boost::beast::error_code& error);
    void Dispatch(HttpRequest request);
    // Logs the request and writes the response; closes the connection after it when asked to or
    // when the client did not ask to keep it.
    void Answer(HttpResponse response, bool closeAfter);
    template <typename Body>
    void WriteSome(std::shared_ptr<Outgoing<Body>> outgoing);
    void AfterAnswer(bool keepAlive);
    // Stops sending and reads what the client still sends, so that closing with unread bytes
    // does not reset the connection before the client has read the answer.
    void Linger();
    void DrainSome();

    boost::beast::basic_stream<boost::asio::ip::tcp, Executor> stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    HttpHandler& handler_;
    RequestLog& log_;
    const HttpLimits& limits_;
    std::string peer_;
    // Of the request being answered, for its log line and its answer.
    std::string method_;
    std::string path_;
    unsigned version_ = 11;
    bool keepAlive_ = false;
};

}  // namespace LevelServer

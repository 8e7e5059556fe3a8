/*
 * Runs one single-threaded io_context per worker and deals accepted connections out to them in
 * turn. Bind opens the acceptor on the first context, Run posts the first Accept there and then
 * lends the calling thread to that context, with a further thread for each other one. Accept
 * re-arms itself after each connection, so the accept loop and its counter stay on the first
 * worker. Stop halts the contexts, which lets Run join its threads and return.
 */
#include "http_server.h"

#include "http_connection.h"

#include "platform/base/log.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

namespace LevelServer {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Room for a crowd of clients connecting at once.
constexpr int ListenBacklog = 512;
// After a failed accept (out of descriptors, most likely), so the loop does not spin.
constexpr auto AcceptRetryDelay = std::chrono::milliseconds(100);

// A handler that throws ends only its connection, never the worker.
void RunUntilStopped(asio::io_context& context) {
    // A handler's exception leaves run() early without stopping the context, so it is entered
    // again and the remaining connections go on. If Stop came first, the loop body is never
    // entered.
    while (!context.stopped()) {
        try {
            context.run();
        } catch (const std::exception& error) {
            Platform::Log::Error(std::string("request handling failed: ") + error.what());
        }
    }
}

std::vector<std::unique_ptr<asio::io_context>> MakeContexts(std::size_t workers) {
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    // At least one context exists even for zero workers; the acceptor, Bind and Run all use
    // contexts.front() unchecked.
    for (std::size_t i = 0; i < std::max<std::size_t>(workers, 1); ++i) {
        // Each context is run by one thread only, which lets it skip locking.
        contexts.push_back(std::make_unique<asio::io_context>(1));
    }
    return contexts;
}

}  // namespace

// hardware_concurrency may answer 0 when the count is unknown.
std::size_t MachineWorkers() { return std::max(1u, std::thread::hardware_concurrency()); }

struct HttpServer::Engine {
    Engine(std::size_t workers, const HttpLimits& httpLimits, RequestLog& requestLog)
        : limits(httpLimits), log(requestLog), contexts(MakeContexts(workers)) {
        // A worker with no connection yet waits for one rather than returning.
        for (const auto& context : contexts) {
            busy.push_back(asio::make_work_guard(*context));
        }
    }

    void Accept() {
        // With three contexts, successive accepts go to 0, 1, 2, 0. The socket is created on the
        // chosen worker's executor, while this callback still runs on the acceptor's context, so
        // nextWorker needs no lock.
        const HttpConnection::Executor worker = contexts[nextWorker++ % contexts.size()]->get_executor();
        acceptor.async_accept(worker, [this](const boost::system::error_code& error, HttpConnection::Socket socket) {
            // A cancelled accept ends the loop instead of being retried.
            if (error == asio::error::operation_aborted) {
                return;
            }
            if (error) {
                Platform::Log::Warning("cannot accept a connection: " + error.message());
                acceptRetry.expires_after(AcceptRetryDelay);
                acceptRetry.async_wait([this](const boost::system::error_code& waited) {
                    // A cancelled wait reports an error, and then accepting is not resumed.
                    if (!waited) {
                        Accept();
                    }
                });
                return;
            }
            // Nothing here keeps the pointer once Start returns, so the connection's lifetime is
            // its own affair. It holds references to the handler and the log, which must outlive
            // it.
            std::make_shared<HttpConnection>(std::move(socket), *handler, log, limits)->Start();
            Accept();
        });
    }

    HttpLimits limits;
    RequestLog& log;
    // Null until Run sets it, which happens before the first Accept is posted.
    HttpHandler* handler = nullptr;
    // Must stay declared before busy, acceptor and acceptRetry: those are built on these contexts,
    // and reverse destruction order takes them down first.
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy;
    // The listening socket lives on the first worker.
    tcp::acceptor acceptor{*contexts.front()};
    asio::steady_timer acceptRetry{*contexts.front()};
    std::size_t nextWorker = 0;
};

HttpServer::HttpServer(std::size_t workers, const HttpLimits& limits, RequestLog& log)
    : engine_(std::make_unique<Engine>(workers, limits, log)) {}

HttpServer::~HttpServer() { Stop(); }

// Resolves the host synchronously and tries only the first endpoint found. Call it before Run,
// which starts accepting on this socket.
int HttpServer::Bind(const std::string& host, int port) {
    const std::string where = host + ":" + std::to_string(port);
    boost::system::error_code error;
    tcp::resolver resolver(*engine_->contexts.front());
    const auto endpoints = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || endpoints.empty()) {
        throw std::runtime_error("cannot listen on " + where);
    }
    tcp::acceptor& acceptor = engine_->acceptor;
    const tcp::endpoint endpoint = *endpoints.begin();
    try {
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(ListenBacklog);
        // Read back from the socket, because for port 0 the system chose the number.
        return acceptor.local_endpoint().port();
    } catch (const boost::system::system_error& failure) {
        throw std::runtime_error("cannot listen on " + where + ": " + failure.code().message());
    }
}

// Blocks the calling thread until Stop. The jthreads join when `others` goes out of scope, so no
// worker is still running a handler once this returns.
void HttpServer::Run(HttpHandler& handler) {
    engine_->handler = &handler;
    asio::post(*engine_->contexts.front(), [engine = engine_.get()] { engine->Accept(); });
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < engine_->contexts.size(); ++i) {
        others.emplace_back([context = engine_->contexts[i].get()] { RunUntilStopped(*context); });
    }
    RunUntilStopped(*engine_->contexts.front());
}

// Only marks the contexts as stopped. They are never restarted, so a stopped server cannot serve
// again.
void HttpServer::Stop() {
    for (const auto& context : engine_->contexts) {
        context->stop();
    }
}

}  // namespace LevelServer

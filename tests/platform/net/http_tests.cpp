/*
 * Checks HTTP requests against a scripted loopback server: answers, errors, timeouts, size limits,
 * file downloads, redirects and aborts. A request is configured first and then handed to the
 * transport, which moves it forward only while it is polled and delivers completion callbacks from
 * a poll. Timeouts read a clock that the tests set by hand, while socket waits use real time and
 * are bounded. The server counts and keeps what it receives, so a test can also show that nothing
 * was sent.
 */
#include "platform/net/http.h"

#include "platform/base/files.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Platform::Http::ErrorKind;
using Platform::Http::Request;
using Platform::Http::Transport;
using TestSupport::LoopbackServer;
using TestSupport::ScriptedResponse;
using TestSupport::TemporaryFolder;

ScriptedResponse Answer(int status, std::string body = {}) {
    ScriptedResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

ScriptedResponse RedirectTo(std::string location, int status = 302) {
    ScriptedResponse response = Answer(status);
    response.headers = {{"Location", std::move(location)}};
    return response;
}

class Http : public testing::Test {
protected:
    // Waits on the sockets until `done` holds; the watchdog bounds it to a few seconds.
    template <typename Done>
    bool PollUntil(Done done) {
        // At most 400 rounds of 0.01 s, so about four seconds. The condition is tested before each
        // wait and once more after the loop, so a success in the last round still counts.
        for (int round = 0; round < 400 && !done(); ++round) {
            transport_.WaitAndPoll(0.01);
        }
        return done();
    }

    bool Finish(const std::shared_ptr<Request>& request) {
        // A request can be done before its callback has run, so this also waits until the
        // transport holds no request.
        return PollUntil([&] { return request->IsDone() && transport_.InFlight() == 0; });
    }

    std::shared_ptr<Request> Run(std::shared_ptr<Request> request) {
        transport_.Start(request);
        // This has to be EXPECT: the fatal ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(Finish(request)) << request->Url();
        return request;
    }

    // The clock handed to the transport reads this field. It stays at zero unless a test changes
    // it, so a slow run cannot cause a timeout.
    double now_ = 0.0;
    Transport transport_{[this] { return now_; }};
    LoopbackServer server_;
};

TEST_F(Http, GetAnswersStatusBodyAndHeadersAndCallsBackOnce) {
    ScriptedResponse level = Answer(200, R"({"id":"abc"})");
    level.contentType = "application/json";
    level.headers = {{"X-Level", "7"}};
    server_.Respond("GET", "/levels/rank/0", level);
    // The response was registered without the query, so the server matches on the path alone and
    // reports the query separately.
    const auto request = Request::Get(server_.Url("/levels/rank/0?x=1"));
    request->SetHeader("Authorization", "Bearer token");
    // Header names are compared without regard to case, so this replaces the value above instead
    // of adding a second header.
    request->SetHeader("authorization", "Bearer replaced");
    int calls = 0;
    request->OnCompleted([&](const Request& done) {
        ++calls;
        EXPECT_TRUE(done.IsDone());
    });
    Run(request);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->Error(), ErrorKind::None);
    EXPECT_EQ(request->ErrorText(), "");
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Body(), R"({"id":"abc"})");
    EXPECT_EQ(request->ResponseHeader("content-type"), "application/json");
    EXPECT_EQ(request->ResponseHeader("X-LEVEL"), "7");
    // An absent header gives no value, which keeps it apart from a header that is present but
    // empty.
    EXPECT_EQ(request->ResponseHeader("X-Missing"), std::nullopt);
    ASSERT_EQ(server_.RequestCount(), 1U);
    const auto received = server_.Requests()[0];
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.query, "x=1");
    EXPECT_EQ(received.Header("Authorization"), "Bearer replaced");
}

TEST_F(Http, PostSendsItsBodyAndA204IsASuccessWithoutBody) {
    server_.Respond("POST", "/answers", Answer(204));
    const auto request = Request::Post(server_.Url("/answers"), R"({"answers":["A","B"]})");
    request->SetHeader("Content-Type", "application/json");
    Run(request);
    EXPECT_EQ(request->Error(), ErrorKind::None);
    EXPECT_EQ(request->StatusCode(), 204);
    EXPECT_EQ(request->Body(), "");
    const auto received = server_.Requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, R"({"answers":["A","B"]})");
    EXPECT_EQ(received.Header("content-type"), "application/json");

    // An empty body is still a valid POST and reaches the server as one.
    const auto empty = Run(Request::Post(server_.Url("/answers"), ""));
    EXPECT_EQ(empty->StatusCode(), 204);
    EXPECT_EQ(server_.Requests().at(1).body, "");
}

TEST_F(Http, StatusOf400OrMoreIsAProtocolErrorThatKeepsTheBody) {
    server_.Respond("GET", "/broken", Answer(500, "trace"));
    // No response is registered for /missing; the server answers such paths with 404 and the body
    // "Not Found". The expected error text is the status line of the reply.
    const std::pair<std::string, std::string> rows[] = {
        {"/missing", "HTTP/1.1 404 Not Found"}, {"/broken", "HTTP/1.1 500 Internal Server Error"}};
    for (const auto& [path, text] : rows) {
        const auto request = Run(Request::Get(server_.Url(path)));
        EXPECT_EQ(request->Error(), ErrorKind::ProtocolError) << path;
        EXPECT_EQ(request->ErrorText(), text);
    }
    const auto missing = Run(Request::Get(server_.Url("/missing")));
    EXPECT_EQ(missing->StatusCode(), 404);
    EXPECT_EQ(missing->Body(), "Not Found");
}

TEST_F(Http, TimeOutFollowsTheGivenClock) {
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server_.Respond("GET", "/silent", silent);
    const auto timed = Request::Get(server_.Url("/silent"));
    timed->SetTimeout(30.0);
    // Without SetTimeout a request has no limit, which the jump to 1.0e9 seconds below confirms.
    const auto untimed = Request::Get(server_.Url("/silent"));
    transport_.Start(timed);
    transport_.Start(untimed);
    // Both requests must be waiting at the server before the clock moves, so that the timeout hits
    // a running exchange.
    ASSERT_TRUE(PollUntil([&] { return server_.RequestCount() == 2; }));
    now_ = 29.9;
    transport_.Poll();
    EXPECT_FALSE(timed->IsDone());
    // The limit is inclusive: started at 0 with 30 s, the request survives 29.9 and ends at
    // exactly 30.0.
    now_ = 30.0;
    transport_.Poll();
    EXPECT_TRUE(timed->IsDone());
    EXPECT_EQ(timed->Error(), ErrorKind::ConnectionError);
    EXPECT_EQ(timed->ErrorText(), "Request timeout");
    // No response arrived, so there is no status to report and the code stays 0.
    EXPECT_EQ(timed->StatusCode(), 0);
    now_ = 1.0e9;
    transport_.Poll();
    EXPECT_FALSE(untimed->IsDone());
    EXPECT_EQ(transport_.InFlight(), 1U);
}

TEST_F(Http, RefusedConnectionIsAConnectionError) {
    const auto request =
        Run(Request::Get("http://127.0.0.1:" + std::to_string(TestSupport::ClosedLoopbackPort()) + "/levels"));
    EXPECT_EQ(request->Error(), ErrorKind::ConnectionError);
    EXPECT_EQ(request->ErrorText(), "Cannot connect to destination host");
    EXPECT_EQ(request->StatusCode(), 0);
}

TEST_F(Http, OversizedBodyIsADataProcessingErrorWithOrWithoutLength) {
    // A chunked reply does not announce its total size, so the limit has to hold for the bytes as
    // they arrive and not just for a declared length.
    for (const bool chunked : {false, true}) {
        ScriptedResponse big = Answer(200, std::string(5000, 'x'));
        big.chunked = chunked;
        server_.Respond("GET", "/big", big);
        const auto request = Request::Get(server_.Url("/big"));
        request->SetMaxResponseBytes(1000);
        Run(request);
        EXPECT_EQ(request->Error(), ErrorKind::DataProcessingError) << chunked;
        EXPECT_EQ(request->ErrorText(), "Response exceeds the size limit of 1000 bytes");
        const auto fits = Request::Get(server_.Url("/big"));
        // A body of exactly the allowed size is accepted; only more than that is an error.
        fits->SetMaxResponseBytes(5000);
        Run(fits);
        EXPECT_EQ(fits->Error(), ErrorKind::None) << chunked;
        EXPECT_EQ(fits->Body().size(), 5000U);
    }
}

TEST_F(Http, DownloadWritesTheFileOnlyOnSuccess) {
    const TemporaryFolder folder;
    const auto file = folder / "cache/icon.png";
    // An existing file shows whether a failed download touches the target.
    Platform::Files::WriteFileAtomically(file, "old icon");
    ScriptedResponse icon = Answer(200, std::string(100000, 'p'));
    // Chunked and larger than the other bodies, so the file is written without a length known in
    // advance.
    icon.chunked = true;
    server_.Respond("GET", "/icon.png", icon);
    server_.Respond("GET", "/big.png", Answer(200, std::string(3000, 'b')));

    const auto failing = Request::Get(server_.Url("/missing.png"));
    // The 404 reply has a body of its own, which must not end up in the icon file.
    failing->SetDownloadFile(file);
    Run(failing);
    EXPECT_EQ(failing->Error(), ErrorKind::ProtocolError);
    const auto oversized = Request::Get(server_.Url("/big.png"));
    oversized->SetDownloadFile(file);
    oversized->SetMaxResponseBytes(1000);
    Run(oversized);
    EXPECT_EQ(oversized->Error(), ErrorKind::DataProcessingError);
    EXPECT_EQ(Platform::Files::ReadFile(file), "old icon");
    // Data is collected under the target's name plus ".part", and a failure must not leave that
    // file behind.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));

    const auto download = Request::Get(server_.Url("/icon.png"));
    download->SetDownloadFile(file);
    Run(download);
    EXPECT_EQ(download->Error(), ErrorKind::None);
    // The bytes go to the file, so the body in memory stays empty.
    EXPECT_EQ(download->Body(), "");
    EXPECT_EQ(Platform::Files::ReadFile(file), std::string(100000, 'p'));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

TEST_F(Http, DownloadIntoAnUnwritablePlaceFailsWithoutTraffic) {
    const TemporaryFolder folder;
    Platform::Files::WriteFileAtomically(folder / "file", "a file, not a folder");
    server_.Respond("GET", "/icon.png", Answer(200, "png"));
    const auto request = Request::Get(server_.Url("/icon.png"));
    // The parent of this path is a regular file, so the target cannot be created there.
    request->SetDownloadFile(folder / "file/icon.png");
    Run(request);
    EXPECT_EQ(request->Error(), ErrorKind::DataProcessingError);
    EXPECT_EQ(request->ErrorText(), "Failed to write data");
    // The failure comes before any request is sent, so the server sees nothing.
    EXPECT_EQ(server_.RequestCount(), 0U);
}

TEST_F(Http, RefusedUrlsFailAtOnceWithoutTraffic) {
    // Plain http is accepted for the loopback host used by the other tests but refused for other
    // hosts, including a private address such as 10.0.0.1. The scheme and the form of the address
    // are checked too, each with its own text.
    const std::pair<std::string, std::string> rows[] = {
        {"http://example.com/levels", "Insecure connection not allowed"},
        {"http://10.0.0.1:" + std::to_string(server_.Port()) + "/", "Insecure connection not allowed"},
        {"ftp://127.0.0.1/file", "Unsupported protocol"},
        {"file:///etc/passwd", "Unsupported protocol"},
        {"not a url", "Malformed URL"},
        {"", "Malformed URL"}};
    for (const auto& [url, text] : rows) {
        const auto request = Request::Get(url);
        bool calledBack = false;
        request->OnCompleted([&](const Request&) { calledBack = true; });
        transport_.Start(request);
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->Error(), ErrorKind::ConnectionError) << url;
        EXPECT_EQ(request->ErrorText(), text) << url;
        // The request is already done when Start returns, but its callback waits for the next
        // poll, so a caller is never called back from inside its own Start.
        EXPECT_FALSE(calledBack);
        transport_.Poll();
        EXPECT_TRUE(calledBack) << url;
    }
    EXPECT_EQ(transport_.InFlight(), 0U);
}

TEST_F(Http, RedirectsAreFollowedUnderTheSameRules) {
    server_.Respond("GET", "/to", Answer(200, "arrived"));
    server_.Respond("GET", "/from", RedirectTo("/to"));
    // A 303 turns the POST into a GET, and /to is registered for GET only, so the redirect would
    // end in a 404 if the method were kept.
    server_.Respond("POST", "/post", RedirectTo(server_.Url("/to"), 303));
    server_.Respond("GET", "/outside", RedirectTo("http://example.com/to"));
    server_.Respond("GET", "/loop", RedirectTo("/loop", 307));
    // This reaches the same server under another host name, which is enough to count as a
    // different host.
    server_.Respond("GET", "/other-host", RedirectTo("http://localhost:" + std::to_string(server_.Port()) + "/to"));

    const auto followed = Run(Request::Get(server_.Url("/from")));
    EXPECT_EQ(followed->Body(), "arrived");
    EXPECT_EQ(followed->StatusCode(), 200);
    const auto posted = Run(Request::Post(server_.Url("/post"), "body"));
    EXPECT_EQ(posted->Body(), "arrived");
    EXPECT_EQ(server_.Requests().back().method, "GET");

    // The count rises by one for /outside itself; the redirect target is refused by the same rule
    // as a direct request to it.
    const std::size_t before = server_.RequestCount();
    const auto outside = Run(Request::Get(server_.Url("/outside")));
    EXPECT_EQ(outside->Error(), ErrorKind::ConnectionError);
    EXPECT_EQ(outside->ErrorText(), "Insecure connection not allowed");
    EXPECT_EQ(server_.RequestCount(), before + 1);

    // The path redirects to itself, so only the redirect limit ends this request.
    const auto loop = Run(Request::Get(server_.Url("/loop")));
    EXPECT_EQ(loop->ErrorText(), "Redirect limit exceeded");

    // Credentials stay with the host they were given for.
    const auto request = Request::Get(server_.Url("/other-host"));
    request->SetHeader("Authorization", "Bearer secret");
    request->SetHeader("X-Kept", "yes");
    Run(request);
    EXPECT_EQ(request->Body(), "arrived");
    // The last request received is the one made after the redirect, so its headers show what was
    // carried over.
    const auto received = server_.Requests().back();
    EXPECT_EQ(received.Header("Authorization"), std::nullopt);
    EXPECT_EQ(received.Header("X-Kept"), "yes");
}

TEST_F(Http, AbortEndsARunningRequestAndCallsBackOnTheNextPoll) {
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server_.Respond("GET", "/silent", silent);
    const auto request = Request::Get(server_.Url("/silent"));
    int calls = 0;
    request->OnCompleted([&](const Request&) { ++calls; });
    transport_.Start(request);
    // Waits until the server has the request, so that Abort meets a running exchange and not one
    // still being set up.
    ASSERT_TRUE(PollUntil([&] { return server_.RequestCount() == 1; }));
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ErrorKind::ConnectionError);
    EXPECT_EQ(request->ErrorText(), "Request aborted");
    // Abort finishes the request at once but leaves the callback to the next poll.
    EXPECT_EQ(calls, 0);
    transport_.Poll();
    // Aborting a finished request changes nothing, so the count stays at one after another poll.
    request->Abort();
    transport_.Poll();
    EXPECT_EQ(calls, 1);
}

TEST_F(Http, ACallbackMayStartTheNextRequest) {
    server_.Respond("GET", "/first", Answer(200, "1"));
    server_.Respond("GET", "/second", Answer(200, "2"));
    const auto second = Request::Get(server_.Url("/second"));
    const auto first = Request::Get(server_.Url("/first"));
    // The callback runs while the transport is polling, so Start must work from inside a poll.
    first->OnCompleted([&](const Request&) { transport_.Start(second); });
    transport_.Start(first);
    // Waiting for the second request is enough, because it can only start once the first has
    // completed.
    ASSERT_TRUE(Finish(second));
    EXPECT_EQ(second->Body(), "2");
}

TEST_F(Http, MisuseIsRefused) {
    server_.Respond("GET", "/x", Answer(200));
    const auto request = Request::Get(server_.Url("/x"));
    // A line break in a value would end the header early and let the rest pass as a header of its
    // own.
    EXPECT_THROW(request->SetHeader("X-Injected", "a\r\nHost: evil"), std::invalid_argument);
    // HTTP does not allow a space in a header name, and the empty name on the next line is refused
    // as well.
    EXPECT_THROW(request->SetHeader("Bad Name", "v"), std::invalid_argument);
    EXPECT_THROW(request->SetHeader("", "v"), std::invalid_argument);
    EXPECT_THROW(request->SetTimeout(-1.0), std::invalid_argument);
    Run(request);
    // A request is good for one run: once used, it can be neither started again nor changed. This
    // is a logic_error, whereas bad arguments give invalid_argument.
    EXPECT_THROW(transport_.Start(request), std::logic_error);
    EXPECT_THROW(request->SetHeader("X-Late", "v"), std::logic_error);
    EXPECT_THROW(request->SetTimeout(5.0), std::logic_error);
}

// Checks what becomes of a request whose transport is destroyed first. It uses its own transport
// instead of the fixture's, so that a block can end the transport's life while the request is
// still unanswered.
TEST(HttpTransport, RequestsStillRunningWhenTheTransportGoesEndAsAborted) {
    LoopbackServer server;
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server.Respond("GET", "/silent", silent);
    auto request = Request::Get(server.Url("/silent"));
    // A weak pointer observes the request without keeping it alive, so the end of the test can
    // tell whether it was freed.
    const std::weak_ptr<Request> watched = request;
    bool calledBack = false;
    // The callback holds its own request, as callers often do.
    request->OnCompleted([&calledBack, request](const Request&) { calledBack = true; });
    {
        Transport transport([] { return 0.0; });
        transport.Start(request);
        transport.Poll();
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->ErrorText(), "Request aborted");
    // Destroying the transport ends the request but does not run its callback.
    EXPECT_FALSE(calledBack);
    request.reset();
    // The callback holds a shared pointer to the request that stores it, which is a cycle. The
    // request can be freed here only if the callback was dropped when the transport went away.
    EXPECT_TRUE(watched.expired());
}

}  // namespace

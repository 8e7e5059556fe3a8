/*
 * Checks that a routine can await an HTTP request inside the engine. The loopback server answers
 * over real sockets while frames are stepped, and the routine resumes and stores its result in a
 * list that the tests watch.
 */
#include "platform/host/headless_host.h"
#include "platform/net/http.h"
#include "platform/sequences/routine_scheduler.h"

#include "support/loopback_server.h"
#include "support/network_frames.h"

#include <gtest/gtest.h>

namespace {

using Platform::Http::Request;
using Platform::Http::Transport;
using TestSupport::LoopbackServer;
using TestSupport::ScriptedResponse;

// What a routine saw after awaiting its request: the body, or the error text.
Platform::Routine Fetch(std::string url, double timeout, std::vector<std::string>* seen) {
    // The address is a by-value parameter, so the coroutine keeps its own copy while suspended;
    // the list is only pointed to and must outlive the routine.
    const auto request = Request::Get(std::move(url));
    request->SetTimeout(timeout);
    co_await request->Send();
    seen->push_back(request->ErrorText().empty() ? request->Body() : request->ErrorText());
}

class HttpInEngine : public testing::Test {
protected:
    // Clearing the installed transport before and after keeps one test from using another's.
    void SetUp() override { Transport::Install(nullptr); }
    void TearDown() override { Transport::Install(nullptr); }

    bool FramesUntil(const std::function<bool()>& done) { return TestSupport::StepFramesUntil(host_, done); }

    Platform::HeadlessHost host_;
    LoopbackServer server_;
    std::vector<std::string> seen_;
};

TEST_F(HttpInEngine, ARoutineGoesOnOnceItsRequestIsDone) {
    ScriptedResponse level;
    level.body = "level";
    server_.Respond("GET", "/level", level);
    host_.GetEngine().Routines().Start(Fetch(server_.Url("/level"), 0.0, &seen_));
    EXPECT_TRUE(seen_.empty());
    ASSERT_TRUE(FramesUntil([&] { return !seen_.empty(); }));
    EXPECT_EQ(seen_, std::vector<std::string>{"level"});
}

TEST_F(HttpInEngine, TimeOutRunsOnTheVirtualClock) {
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server_.Respond("GET", "/silent", silent);
    host_.GetEngine().Routines().Start(Fetch(server_.Url("/silent"), 30.0, &seen_));
    // The request must have reached the server before the virtual clock jumps, since socket
    // traffic does not follow that clock.
    ASSERT_TRUE(FramesUntil([&] { return server_.RequestCount() == 1; }));
    // Half a second short of the 30 s limit nothing has ended; the next second crosses it.
    host_.Advance(29.5);
    EXPECT_TRUE(seen_.empty());
    host_.Advance(1.0);
    EXPECT_EQ(seen_, std::vector<std::string>{"Request timeout"});
}

}  // namespace

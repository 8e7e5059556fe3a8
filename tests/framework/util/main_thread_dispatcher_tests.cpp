/*
 * Checks that work enqueued from other threads runs on the main thread when the host steps a
 * frame. The test's own thread is the main one: it starts workers that only enqueue, joins them,
 * steps, then reads what the closures recorded. The closures refer to locals and fixture members,
 * so the queue must be drained before those go away. Routines take the same way in and then wait
 * on the host's time.
 */
#include "framework/util/main_thread_dispatcher.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "framework/engine_fixture.h"

namespace {

using Korvane::Core::Utilities::MainThreadDispatcher;

class MainThreadDispatcherTest : public FrameworkTests::EngineTest {
protected:
    MainThreadDispatcher& dispatcher = *MainThreadDispatcher::Instance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;  // touched on the main thread only
};

TEST_F(MainThreadDispatcherTest, WorkFromAWorkerRunsOnTheMainThreadInOrder) {
    bool allOnMainThread = true;
    std::thread worker([&] {
        for (const char* name : {"first", "second"}) {
            // The name is captured by value because the loop variable is gone by the time the
            // closure runs.
            dispatcher.Enqueue([&, name] {
                allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
                ran.emplace_back(name);
            });
        }
    });
    worker.join();
    // Nothing may run inside Enqueue itself; the work waits for the frame.
    EXPECT_TRUE(ran.empty());
    host.StepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(allOnMainThread);
}

TEST_F(MainThreadDispatcherTest, ManyWorkersKeepEachOnesOrderAndLoseNothing) {
    constexpr int Workers = 4;
    constexpr int PerWorker = 250;
    std::vector<std::vector<int>> received(Workers);
    std::vector<std::thread> threads;
    for (int w = 0; w < Workers; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < PerWorker; ++i) {
                // The closures run one after another on the main thread, so the vectors need no
                // lock although four workers enqueue.
                dispatcher.Enqueue([&, w, i] { received[static_cast<std::size_t>(w)].push_back(i); });
            }
        });
    }
    // Frames may run while the workers still enqueue.
    for (int frame = 0; frame < 3; ++frame) host.StepFrame();
    for (std::thread& thread : threads) thread.join();
    // Picks up what was enqueued after the third frame; the joins guarantee that no more can come.
    host.StepFrame();
    for (const std::vector<int>& numbers : received) {
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(PerWorker));
        // Order is promised within one worker only, so the numbers are kept apart by worker.
        for (int i = 0; i < PerWorker; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(MainThreadDispatcherTest, WorkEnqueuedWhileDrainingRunsInTheSameFrame) {
    dispatcher.Enqueue([&] {
        ran.emplace_back("outer");
        // This call comes from inside a running closure, so draining must allow new entries and go
        // on until the queue is empty.
        dispatcher.Enqueue([&] { ran.emplace_back("inner"); });
    });
    host.StepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
    // Calling an empty std::function throws, so the dispatcher has to pass over it.
    dispatcher.Enqueue(std::function<void()>{});
    host.StepFrame();
    EXPECT_EQ(ran.size(), 2u);
}

// The pointer is copied into the coroutine's frame and used again after the wait, so the vector
// must outlive the routine.
Platform::Routine RecordAfterOneSecond(std::vector<std::string>* ran) {
    ran->emplace_back("started");
    co_await Platform::WaitForSeconds(1.0);
    ran->emplace_back("finished");
}

TEST_F(MainThreadDispatcherTest, EnqueuedRoutinesRunAsSequencesOfTheDispatcher) {
    std::thread worker([&] { dispatcher.Enqueue(RecordAfterOneSecond(&ran)); });
    worker.join();
    host.StepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"started"}));
    host.Advance(0.9);
    EXPECT_EQ(ran.size(), 1u);
    // 0.9 and then 1.1 seconds lie on both sides of the wait, which avoids testing at exactly 1.0.
    host.Advance(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"started", "finished"}));
}

}  // namespace

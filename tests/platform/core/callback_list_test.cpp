/*
 * Checks that CallbackList loses no subscriber when many threads add at once, and that callbacks
 * run in order of subscription even if one is removed during a raise.
 */
#include "platform/core/callback_list.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace {

using Platform::CallbackList;
using Platform::SubscriptionId;

TEST(CallbackList, EverySubscriberOfManyThreadsIsCalledOnce) {
    constexpr int Threads = 8;
    constexpr int PerThread = 200;
    CallbackList<int> list;
    std::atomic<int> calls{0};
    std::latch start(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            // All threads subscribe at once, so that their swaps of the list collide.
            start.arrive_and_wait();
            for (int i = 0; i < PerThread; ++i) list.Subscribe([&calls](int step) { calls += step; });
        });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_NO_THROW(list.Invoke(1));
    // Each callback adds the step 1, so the sum is 8 * 200 = 1600; a lost subscription makes it
    // smaller, a doubled one larger.
    EXPECT_EQ(calls.load(), Threads * PerThread);
}

TEST(CallbackList, SubscribersRunInOrderAndMayLeaveWhileRaised) {
    CallbackList<> list;
    std::vector<int> order;
    // Captured by reference and filled in below, before the first raise needs it.
    SubscriptionId second = SubscriptionId::None;
    list.Subscribe([&] {
        order.push_back(1);
        list.Unsubscribe(second);
    });
    second = list.Subscribe([&] { order.push_back(2); });
    // An empty callback is not subscribed and gets the id None.
    EXPECT_EQ(list.Subscribe(nullptr), SubscriptionId::None);

    list.Invoke();
    list.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1})) << "the raise under way still calls the one that left";
}

}  // namespace

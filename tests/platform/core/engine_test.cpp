/*
 * Steps an engine frame by frame and checks the order of work in a frame, the time until the next
 * one is needed, and the clocks. HeadlessHost owns a virtual clock, so the times are computed, not
 * waited for; the last test uses a real clock instead. Time and UtcClock are static and follow the
 * host's engine, so a host has to exist before they are used.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/host/headless_host.h"
#include "platform/core/time.h"
#include "platform/sequences/tween.h"
#include "platform/core/utc_clock.h"
#include "support/probe.h"

namespace {

using CoreTest::Journal;
using CoreTest::Probe;
using Platform::GameObject;

constexpr double Infinity = std::numeric_limits<double>::infinity();

Platform::Routine Sleep(double seconds) { co_await Platform::WaitForSeconds(seconds); }

// The coroutine keeps a reference to the journal, which must therefore outlive the routine.
Platform::Routine AtEndOfFrame(Journal& journal) {
    co_await Platform::WaitForEndOfFrame();
    journal.push_back("end of frame");
}

TEST(Engine, HooksRunAtTheStartAndTheEndOfEachFrame) {
    Journal journal;
    Platform::HeadlessHost host;
    Platform::Engine& engine = host.GetEngine();
    GameObject::Create("probe")->AddComponent<Probe>(journal, "p");
    engine.Routines().Start(AtEndOfFrame(journal));
    const Platform::HookId pump = engine.AddFrameHook([&] { journal.push_back("pump"); });
    engine.AddRenderHook([&] { journal.push_back("draw"); });
    // Drops the Awake and OnEnable entries that adding the component produced.
    journal.clear();

    host.StepFrame();
    EXPECT_EQ(journal, (Journal{"pump", "p:Start", "p:Update", "p:LateUpdate", "end of frame", "draw"}));

    engine.RemoveHook(pump);
    journal.clear();
    host.StepFrame();
    // Start and the routine were due once, and the pump hook is gone, so the second frame has
    // three entries.
    EXPECT_EQ(journal, (Journal{"p:Update", "p:LateUpdate", "draw"}));
}

TEST(Engine, HookRemovedByAnotherHookDoesNotRunAgain) {
    Platform::HeadlessHost host;
    Platform::Engine& engine = host.GetEngine();
    int secondRuns = 0;
    Platform::HookId second = 0;
    // Runs before the second hook, which must be skipped within the same frame. The next frame
    // removes the same id again, which must do no harm.
    engine.AddFrameHook([&] { engine.RemoveHook(second); });
    second = engine.AddFrameHook([&] { ++secondRuns; });
    host.StepFrame();
    host.StepFrame();
    EXPECT_EQ(secondRuns, 0);
}

TEST(Engine, SteppingFromInsideAFrameIsRefused) {
    Platform::Log::Capture capture;
    Journal journal;
    Platform::HeadlessHost host;
    auto* probe = GameObject::Create("nested")->AddComponent<Probe>(journal, "n");
    probe->onUpdate = [&](Probe&) { host.StepFrame(); };
    host.StepFrame();
    // The outer frame counts, the refused inner one does not.
    EXPECT_EQ(Platform::Time::FrameCount(), 1);
    EXPECT_TRUE(capture.Contains(Platform::Log::Level::Error, "A frame cannot be stepped from inside a frame"));
}

TEST(Engine, IdleLoopLearnsWhenTheNextFrameIsNeeded) {
    Platform::HeadlessHost host;
    Platform::Engine& engine = host.GetEngine();
    EXPECT_EQ(engine.SecondsUntilNextWork(), Infinity);

    engine.Routines().Start(Sleep(2.0));
    EXPECT_DOUBLE_EQ(engine.SecondsUntilNextWork(), 2.0);
    engine.SetTimeScale(0.5);
    EXPECT_DOUBLE_EQ(engine.SecondsUntilNextWork(), 4.0) << "scaled waits last longer at half speed";

    bool busy = true;
    // The second function tells whether the hook has work waiting; while it returns true, the next
    // frame is due at once.
    const Platform::HookId poll = engine.AddFrameHook([] {}, [&] { return busy; });
    EXPECT_EQ(engine.SecondsUntilNextWork(), 0.0);
    busy = false;
    engine.RemoveHook(poll);

    // The address of busy serves as the tween's key. A running tween needs the next frame at once;
    // a paused one leaves the sleeping routine's 2.0 / 0.5 = 4 seconds.
    auto tween = Platform::Tweens::Value<float>(Platform::TweenTarget::Key(&busy), 0.0f, 1.0f, 1.0, [](float) {});
    EXPECT_EQ(engine.SecondsUntilNextWork(), 0.0);
    tween.Pause();
    EXPECT_DOUBLE_EQ(engine.SecondsUntilNextWork(), 4.0);

    engine.RequestNextFrame();
    EXPECT_EQ(engine.SecondsUntilNextWork(), 0.0);
    host.StepFrame();
    EXPECT_GT(engine.SecondsUntilNextWork(), 0.0) << "a request lasts one frame";
}

TEST(Engine, TimeScaleRefusesNonsense) {
    Platform::Log::Capture capture;
    Platform::HeadlessHost host;
    Platform::Time::SetTimeScale(-1.0);
    Platform::Time::SetTimeScale(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0);
    // One entry per refused value. NaN needs a check of its own, since a plain "less than zero" is
    // false for it.
    EXPECT_EQ(capture.Entries().size(), 2u);
}

TEST(HeadlessHost, AdvanceRunsWholeFramesThenAShortenedLastOne) {
    Platform::HeadlessHost host;
    host.Advance(0.4);
    // Whole frames last 1/60 s, so 0.4 s makes 24 of them.
    EXPECT_EQ(Platform::Time::FrameCount(), 24);
    host.Advance(0.025);
    // 0.025 s is one frame of 0.0167 s and a rest of 0.0083 s, which gets a shorter frame: 24 + 2
    // = 26.
    EXPECT_EQ(Platform::Time::FrameCount(), 26);
    EXPECT_FLOAT_EQ(Platform::Time::DeltaTime(), 0.025f - 1.0f / 60.0f);
    EXPECT_NEAR(Platform::Time::Elapsed(), 0.425, 1e-12);
    host.Advance(-1.0);
    host.StepFrame(std::numeric_limits<double>::infinity());
    EXPECT_NEAR(Platform::Time::Elapsed(), 0.425, 1e-12) << "bad durations do not move the clock";
}

TEST(HeadlessHost, RunUntilIsBoundedByItsFrameCap) {
    Platform::HeadlessHost host;
    EXPECT_FALSE(host.RunUntil([] { return false; }, 50));
    EXPECT_EQ(Platform::Time::FrameCount(), 50);
    // The cap counts the frames of this call: the clock stands at 50, and 10 more are enough.
    EXPECT_TRUE(host.RunUntil([] { return Platform::Time::FrameCount() >= 60; }, 50));
}

TEST(UtcClock, FollowsTheVirtualClockAcrossADayBoundary) {
    Platform::HeadlessHost::Options options;
    options.startUnixTime = 1767225600.0 - 1.0;  // one second before midnight, 2026-01-01
    Platform::HeadlessHost host(options);
    EXPECT_DOUBLE_EQ(Platform::UtcClock::Now(), 1767225599.0);
    host.Advance(1.5);
    EXPECT_NEAR(Platform::UtcClock::Now(), 1767225600.5, 1e-6);
    Platform::UtcClock::Set(1800000000.0);
    // The calendar runs on from the new value, so half a second later it shows 1800000000.5.
    host.Advance(0.5);
    EXPECT_NEAR(Platform::UtcClock::Now(), 1800000000.5, 1e-6);
    Platform::Time::SetTimeScale(0.0);
    host.Advance(1.0);
    EXPECT_NEAR(Platform::UtcClock::Now(), 1800000001.5, 1e-6) << "the calendar ignores the time scale";
}

}  // namespace

namespace {

TEST(RealClock, FirstTickLastsNothingAndUtcCanBeSet) {
    Platform::Engine engine(Platform::ClockMode::Real);
    engine.Tick();
    EXPECT_EQ(engine.Now().frame, 1);
    // There is no earlier tick to measure from, so the first frame has no duration.
    EXPECT_EQ(engine.Now().deltaTime, 0.0);
    Platform::UtcClock::Set(1000.0);
    const double now = Platform::UtcClock::Now();
    EXPECT_GE(now, 1000.0);
    // Real time passes between Set and Now, so the test accepts a window of a minute.
    EXPECT_LT(now, 1060.0);
}

}  // namespace

/*
 * Tests coroutine routines by running them on a headless engine frame by frame and comparing a
 * journal of their steps with the expected one. The routines take the journal by reference, and
 * most entries carry the frame number, so one comparison checks order and timing together.
 * StartCoroutine runs a routine at once up to its first wait, which is why entries stamped 0 come
 * before the first frame. The later tests cover how routines end: by exception, with their
 * component, or by finishing while another routine waits for them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "platform/sequences/routine_scheduler.h"
#include "platform/core/time.h"
#include "support/probe.h"

namespace {

using CoreTest::Journal;
using Platform::GameObject;
using Platform::NextFrame;
using Platform::Routine;
using Platform::Time;
using Platform::WaitForEndOfFrame;
using Platform::WaitForSeconds;

// Marks the journal with the frame number, so an order shows when each step ran.
void Mark(Journal& journal, const std::string& what) {
    journal.push_back(what + "@" + std::to_string(Time::FrameCount()));
}

// Owns the routines under test; records its own updates once given a journal.
class Host : public Platform::Component {
public:
    Journal* journal = nullptr;

protected:
    void Update() override {
        if (journal) Mark(*journal, "Update");
    }
    void LateUpdate() override {
        if (journal) Mark(*journal, "LateUpdate");
    }
};

// The engine member is built before the constructor body creates the object. The journal is
// declared before the engine and so outlives it, along with the routines that refer to the
// journal.
class Routines : public ::testing::Test {
protected:
    Routines() {
        object = GameObject::Create("host");
        host = object->AddComponent<Host>();
    }

    Journal journal;
    Platform::HeadlessHost engine;
    GameObject* object = nullptr;
    Host* host = nullptr;
};

Routine FrameSteps(Journal& journal) {
    Mark(journal, "begin");
    co_await NextFrame();
    Mark(journal, "next");
    co_await WaitForEndOfFrame();
    Mark(journal, "end");
    // Asked for at the end of frame 1, this wait is over only at the end of frame 2, not at once
    // in the same frame.
    co_await WaitForEndOfFrame();
    Mark(journal, "end again");
}

TEST_F(Routines, NextFrameAndEndOfFrameResumeAtTheirPlaceInTheFrame) {
    host->journal = &journal;
    host->StartCoroutine(FrameSteps(journal));
    engine.StepFrame();
    engine.StepFrame();
    engine.StepFrame();
    EXPECT_EQ(journal, (Journal{"begin@0", "Update@1", "next@1", "LateUpdate@1", "end@1", "Update@2", "LateUpdate@2",
                                "end again@2", "Update@3", "LateUpdate@3"}));
}

Routine Sleeper(Journal& journal, double seconds, Platform::TimeKind kind) {
    co_await WaitForSeconds(seconds, kind);
    // Reports unscaled time even for a scaled wait, so both kinds can be compared on one clock;
    // adding 0.5 before the cast rounds to the nearest millisecond.
    journal.push_back("woke at " + std::to_string(static_cast<int>(Time::UnscaledElapsed() * 1000 + 0.5)) + " ms");
}

// Scaled time is 0.2 s after the first step, 0.2995 s after the second and 0.3 s when the unscaled
// wait ends at 0.4 s. The next 0.2 s at half speed add the remaining 0.1 s, hence 600 ms.
TEST_F(Routines, SecondsFollowScaledTimeAndRealtimeIgnoresTheScale) {
    host->StartCoroutine(Sleeper(journal, 0.4, Platform::TimeKind::Scaled));
    host->StartCoroutine(Sleeper(journal, 0.4, Platform::TimeKind::Unscaled));
    engine.Advance(0.2);
    Time::SetTimeScale(0.5);
    engine.Advance(0.199);
    EXPECT_EQ(journal, (Journal{})) << "nothing is due before 0.4 s";
    engine.Advance(0.001);
    EXPECT_EQ(journal, (Journal{"woke at 400 ms"}));
    engine.Advance(0.2);
    EXPECT_EQ(journal, (Journal{"woke at 400 ms", "woke at 600 ms"}))
        << "at half speed the last 0.2 s of scaled time took 0.4 s";
}

TEST_F(Routines, ZeroSecondsWaitsOneFrameAndBadDurationsDoNotHang) {
    host->StartCoroutine(Sleeper(journal, 0.0, Platform::TimeKind::Scaled));
    host->StartCoroutine(Sleeper(journal, -3.0, Platform::TimeKind::Scaled));
    // Comparisons with NaN are false, so a plain test for time having reached a NaN deadline would
    // never succeed.
    host->StartCoroutine(Sleeper(journal, std::numeric_limits<double>::quiet_NaN(), Platform::TimeKind::Scaled));
    EXPECT_TRUE(journal.empty());
    engine.StepFrame();
    EXPECT_EQ(journal.size(), 3u);
}

Routine Gate(Journal& journal, const bool& open) {
    co_await Platform::WaitUntil([&open] { return open; });
    Mark(journal, "opened");
    co_await Platform::WaitWhile([&open] { return open; });
    Mark(journal, "closed");
}

TEST_F(Routines, UntilAndWhileGoOnWhenTheConditionTurns) {
    bool open = true;
    host->StartCoroutine(Gate(journal, open));
    EXPECT_EQ(journal, (Journal{"opened@0"})) << "a condition that holds already does not suspend";
    // Advance(0.5) runs 30 frames, so the frame after the change is number 31.
    engine.Advance(0.5);
    open = false;
    engine.StepFrame();
    EXPECT_EQ(journal, (Journal{"opened@0", "closed@31"}));
}

Routine Child(Journal& journal, int depth) {
    Mark(journal, "child " + std::to_string(depth) + " begins");
    co_await NextFrame();
    // The inner child begins in frame 1, where the outer one resumes, and ends in frame 2. The
    // outer child and the parent then go on in that same frame, so nesting costs no extra frame
    // per level.
    if (depth > 1) co_await Child(journal, depth - 1);
    Mark(journal, "child " + std::to_string(depth) + " ends");
}

Routine ParentOf(Journal& journal) {
    co_await Child(journal, 2);
    Mark(journal, "parent goes on");
}

TEST_F(Routines, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
    host->StartCoroutine(ParentOf(journal));
    ASSERT_TRUE(engine.RunUntil([&] { return journal.size() == 5; }, 10));
    EXPECT_EQ(journal, (Journal{"child 2 begins@0", "child 1 begins@1", "child 1 ends@2", "child 2 ends@2",
                                "parent goes on@2"}));
}

Routine Thrower() {
    co_await NextFrame();
    throw std::runtime_error("lost connection");
}

Routine Catcher(Journal& journal) {
    try {
        co_await Thrower();
    } catch (const std::runtime_error& error) {
        journal.push_back(std::string("caught ") + error.what());
    }
}

TEST_F(Routines, ExceptionsReachTheAwaitingParentOrTheLog) {
    Platform::Log::Capture capture;
    host->StartCoroutine(Catcher(journal));
    // Started on its own, the same routine has no awaiting parent, so its exception goes to the
    // log and ends it; the one caught by Catcher leaves no entry there.
    const Platform::RoutineHandle failing = host->StartCoroutine(Thrower());
    engine.StepFrame();
    EXPECT_EQ(journal, (Journal{"caught lost connection"}));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(capture.Entries(), (std::vector<Platform::Log::Entry>{
                                     {Platform::Log::Level::Error, "Unhandled exception in a routine: lost connection"}}));
}

Routine Ticker(Journal& journal) {
    for (;;) {
        Mark(journal, "tick");
        co_await NextFrame();
    }
}

TEST_F(Routines, RoutinesStopWithTheirComponent) {
    struct Case {
        const char* name;
        std::function<void(Host&)> end;
    };
    const std::vector<Case> cases = {
        {"object deactivated", [](Host& h) { h.GetGameObject().SetActive(false); }},
        {"component disabled", [](Host& h) { h.SetEnabled(false); }},
        {"component destroyed", [](Host& h) { Platform::Destroy(&h); }},
        {"object destroyed", [](Host& h) { Platform::Destroy(&h.GetGameObject()); }},
        {"stopped explicitly", [](Host& h) { h.StopAllCoroutines(); }},
    };
    for (const Case& c : cases) {
        // Ticker marks once on start and once in the first frame, so two entries mean that neither
        // later frame resumed it. The journal dies with each pass of the loop, so a routine must
        // not run on past its case.
        Journal ticks;
        auto* owner = GameObject::Create(c.name)->AddComponent<Host>();
        const Platform::RoutineHandle routine = owner->StartCoroutine(Ticker(ticks));
        engine.StepFrame();
        c.end(*owner);
        engine.StepFrame();
        engine.StepFrame();
        EXPECT_EQ(ticks.size(), 2u) << c.name;
        EXPECT_FALSE(routine.IsRunning()) << c.name;
    }
}

TEST_F(Routines, InactiveComponentCannotStartRoutines) {
    Platform::Log::Capture capture;
    object->SetActive(false);
    // Ticker would mark its first tick before StartCoroutine returns, so the empty journal shows
    // that its body never began.
    const Platform::RoutineHandle refused = host->StartCoroutine(Ticker(journal));
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(capture.Entries().size(), 1u);
}

Routine StopsItself(Journal& journal, Platform::Component& owner) {
    Mark(journal, "before");
    // Stopping takes effect only at a suspension point: the code up to the next co_await still
    // runs and has to cope with an object that is already inactive.
    owner.GetGameObject().SetActive(false);
    Mark(journal, "runs on to its next wait");
    co_await NextFrame();
    Mark(journal, "never");
}

TEST_F(Routines, RoutineDeactivatingItsOwnObjectEndsAtItsNextWait) {
    host->StartCoroutine(StopsItself(journal, *host));
    engine.StepFrame();
    EXPECT_EQ(journal, (Journal{"before@0", "runs on to its next wait@0"}));
}

Routine WaitsFor(Journal& journal, Platform::RoutineHandle other) {
    co_await other;
    Mark(journal, "other finished");
}

TEST_F(Routines, AwaitingAHandleWaitsForThatRoutine) {
    const Platform::RoutineHandle sleeper = host->StartCoroutine(Sleeper(journal, 0.1, Platform::TimeKind::Scaled));
    host->StartCoroutine(WaitsFor(journal, sleeper));
    // 0.1 s are six frames and the step below is the seventh, so the stamp 6 shows that the
    // waiting routine lost no frame.
    engine.Advance(0.1);
    engine.StepFrame();
    EXPECT_EQ(journal, (Journal{"woke at 100 ms", "other finished@6"}))
        << "a routine waiting for another goes on in the frame that one ends";
}

// Another module's wait: ready once a flag outside the engine is set.
class WaitForFlag final : public Platform::Wait {
public:
    // Keeps a reference, so the flag must outlive the wait.
    explicit WaitForFlag(const bool& flag) : flag_(flag) {}
    bool IsReady(const Platform::FrameTime&) override { return flag_; }

private:
    const bool& flag_;
};

Routine WaitsForFlag(Journal& journal, const bool& flag) {
    co_await WaitForFlag(flag);
    Mark(journal, "flag seen");
}

TEST_F(Routines, OtherModulesCanDefineWaitsAndEngineOwnedRoutines) {
    bool flag = false;
    // Started on the scheduler itself, the routine belongs to no component. In frame 1 the flag is
    // still false; in frame 2 the routine sees it set and ends.
    engine.GetEngine().Routines().Start(WaitsForFlag(journal, flag));
    EXPECT_EQ(engine.GetEngine().Routines().RunningCount(), 1u);
    engine.StepFrame();
    flag = true;
    engine.StepFrame();
    EXPECT_EQ(journal, (Journal{"flag seen@2"}));
    EXPECT_EQ(engine.GetEngine().Routines().RunningCount(), 0u);
}

}  // namespace

/*
 * Tests the delayed calls and named timers of a component against the virtual clock of a headless
 * host. Callbacks made by Note write their name and the scaled time in milliseconds to a journal,
 * so one comparison shows what fired, when and how often. Time moves only when a test advances the
 * host.
 */
#include <gtest/gtest.h>

#include "platform/host/headless_host.h"
#include "platform/core/time.h"
#include "support/probe.h"

namespace {

using CoreTest::Journal;
using Platform::GameObject;

class Timers : public ::testing::Test {
protected:
    Timers() { owner = GameObject::Create("owner")->AddComponent<Platform::Component>(); }

    // Records the virtual time, in milliseconds, at which a callback ran.
    std::function<void()> Note(const std::string& what) {
        // The name is captured by copy because the callback runs after Note has returned.
        return [this, what] {
            journal.push_back(what + "@" + std::to_string(static_cast<int>(Platform::Time::Elapsed() * 1000 + 0.5)));
        };
    }

    Journal journal;
    Platform::HeadlessHost host;
    Platform::Component* owner = nullptr;
};

TEST_F(Timers, InvokeCallsOnceAfterTheDelay) {
    owner->Invoke(0.25, Note("invoked"));
    host.Advance(1.0);
    EXPECT_EQ(journal, (Journal{"invoked@250"}));
}

TEST_F(Timers, InvokeIsDroppedWhenTheComponentIsDisabledFirst) {
    owner->Invoke(0.25, Note("invoked"));
    host.Advance(0.1);
    owner->SetEnabled(false);
    // Enabling the component again does not bring the dropped call back.
    owner->SetEnabled(true);
    host.Advance(1.0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Timers, NamedTimerCanBeCancelledAndRestarted) {
    owner->StartTimer("highlight", 0.5, Note("highlight"));
    EXPECT_TRUE(owner->IsTimerRunning("highlight"));
    host.Advance(0.3);
    EXPECT_TRUE(owner->RestartTimer("highlight"));  // counts the full half second again
    host.Advance(0.3);
    EXPECT_TRUE(journal.empty());
    host.Advance(0.2);
    EXPECT_EQ(journal, (Journal{"highlight@800"}));
    EXPECT_FALSE(owner->IsTimerRunning("highlight"));

    // A timer that has fired keeps its settings as well. Restarted at 0.8 s and cancelled at 1.0
    // s, it is restarted once more at 2.0 s and fires at 2.5 s.
    owner->RestartTimer("highlight");
    host.Advance(0.2);
    owner->CancelTimer("highlight");
    host.Advance(1.0);
    EXPECT_EQ(journal, (Journal{"highlight@800"}));
    EXPECT_TRUE(owner->RestartTimer("highlight")) << "a cancelled timer keeps its settings";
    host.Advance(0.5);
    EXPECT_EQ(journal, (Journal{"highlight@800", "highlight@2500"}));
    EXPECT_FALSE(owner->RestartTimer("unknown"));
}

TEST_F(Timers, StartingARunningNameReplacesIt) {
    owner->StartTimer("t", 0.5, Note("first"));
    host.Advance(0.1);
    owner->StartTimer("t", 0.2, Note("second"));
    host.Advance(1.0);
    EXPECT_EQ(journal, (Journal{"second@300"}));
}

TEST_F(Timers, TimerCallbackMayRestartItself) {
    int fired = 0;
    owner->StartTimer("repeat", 0.1, [&] {
        // Restarts the timer from within its own callback after the first and second call; the
        // third leaves it stopped.
        if (++fired < 3) owner->RestartTimer("repeat");
    });
    host.Advance(1.0);
    EXPECT_EQ(fired, 3);
}

TEST_F(Timers, UnscaledTimerIgnoresAFrozenClock) {
    Platform::Time::SetTimeScale(0.0);
    owner->StartTimer("scaled", 0.1, Note("scaled"));
    owner->StartTimer("real", 0.1, Note("real"), Platform::TimeKind::Unscaled);
    host.Advance(0.5);
    EXPECT_EQ(journal, (Journal{"real@0"})) << "scaled time stood still at 0";
    // The scaled timer is still pending, but at a scale of 0 no amount of waiting makes it due, so
    // no finite wait may be reported.
    EXPECT_DOUBLE_EQ(host.GetEngine().SecondsUntilNextWork(), std::numeric_limits<double>::infinity());
}

}  // namespace

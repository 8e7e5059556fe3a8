/*
 * Tests tweens, which move a value from start to end over time, by advancing a headless host and
 * comparing the value at chosen moments. A tween is bound to a target object and hands its
 * interpolated value to a setter; its handle sets easing, delay, loops and callbacks and can pause
 * or cancel it. Creation applies nothing, so these settings can still be chained before the first
 * frame. Later tests cover cancelling by target, destroyed targets and callbacks that start,
 * cancel or throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/core/color.h"
#include "platform/core/game_object.h"
#include "platform/host/headless_host.h"
#include "platform/core/time.h"
#include "platform/core/transform_tweens.h"
#include "platform/sequences/tween.h"

namespace {

using Platform::Ease;
using Platform::GameObject;
using Platform::LoopType;
using Platform::Tweens::Value;

class Tweens : public ::testing::Test {
protected:
    Tweens() { object = GameObject::Create("animated"); }

    Platform::HeadlessHost host;
    GameObject* object = nullptr;
    // Starts at a value that no tween here produces, so a setter that has not been called yet
    // shows.
    float value = -1.0f;
    std::function<void(float)> set = [this](float v) { value = v; };
};

TEST_F(Tweens, ValueFollowsTheEasedCurveAndCompletesOnTime) {
    bool completed = false;
    int updates = 0;
    Value(object, 0.0f, 10.0f, 0.5, set).SetEase(Ease::OutCubic).OnComplete([&] { completed = true; }).OnUpdate([&](float) {
        ++updates;
    });
    EXPECT_EQ(value, -1.0f) << "nothing is applied in the frame of creation";
    host.Advance(0.25);
    EXPECT_NEAR(value, 10.0f * 0.875f, 1e-4f);
    EXPECT_FALSE(completed);
    host.Advance(0.25);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(completed);
    // 0.5 s are 30 frames, and OnUpdate runs once in each, the completing one included.
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(Platform::Tweens::ActiveCount(), 0u);
}

TEST_F(Tweens, DelayHoldsTheStartAndToReadsItsStartValueThen) {
    value = 2.0f;
    // The getter is read when the delay ends, at 0.5 s, so the tween runs from 3 to 4 and stands
    // at 3.5 half a second later. Read at creation, it would run from 2 and stand at 3.
    Platform::Tweens::To<float>(object, [this] { return value; }, set, 4.0f, 1.0).SetDelay(0.5);
    host.Advance(0.25);
    value = 3.0f;  // moved by someone else before the tween starts
    host.Advance(0.25);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    host.Advance(0.5);
    EXPECT_NEAR(value, 3.5f, 1e-4f);
    host.Advance(0.5);
    EXPECT_EQ(value, 4.0f);
}

TEST_F(Tweens, LoopsRestartOrPingPong) {
    struct Case {
        LoopType type;
        int passes;
        double at;
        float expected;
        bool active;
    };
    // Each pass lasts 1 s. The second pass of a ping-pong runs backwards, so 1.25 s gives 0.75; an
    // even count ends at 0, an odd one at 1. A count of -1 loops without end: at 10.25 s ten
    // passes are over and the eleventh runs forwards at 0.25.
    const Case cases[] = {
        {LoopType::Restart, 2, 0.25, 0.25f, true},  {LoopType::Restart, 2, 1.25, 0.25f, true},
        {LoopType::Restart, 2, 2.0, 1.0f, false},   {LoopType::PingPong, 2, 0.75, 0.75f, true},
        {LoopType::PingPong, 2, 1.25, 0.75f, true}, {LoopType::PingPong, 2, 2.0, 0.0f, false},
        {LoopType::PingPong, 3, 3.0, 1.0f, false},  {LoopType::PingPong, -1, 10.25, 0.25f, true},
        {LoopType::Restart, -1, 7.5, 0.5f, true},
    };
    for (const Case& c : cases) {
        // Gives each case a clock at 0 and no tweens left from the case before.
        Platform::HeadlessHost fresh;
        float current = -1.0f;
        bool completed = false;
        auto tween = Value<float>(GameObject::Create("looped"), 0.0f, 1.0f, 1.0, [&](float v) { current = v; })
                         .SetLoops(c.passes, c.type)
                         .OnComplete([&] { completed = true; });
        fresh.Advance(c.at);
        EXPECT_NEAR(current, c.expected, 1e-4f) << c.passes << " passes at " << c.at;
        EXPECT_EQ(tween.IsActive(), c.active) << c.passes << " passes at " << c.at;
        EXPECT_EQ(completed, !c.active) << c.passes << " passes at " << c.at;
    }
}

TEST_F(Tweens, CancelByTargetStopsOnlyThatTargetsTweens) {
    GameObject* other = GameObject::Create("other");
    float otherValue = 0.0f;
    bool completed = false;
    Value(object, 0.0f, 1.0f, 1.0, set).OnComplete([&] { completed = true; });
    Value<float>(other, 0.0f, 1.0f, 1.0, [&](float v) { otherValue = v; });
    host.Advance(0.5);
    EXPECT_TRUE(Platform::Tweens::IsTweening(object));
    Platform::Tweens::CancelAll(object);
    // The cancelled tween is gone at once, without waiting for the next frame.
    EXPECT_FALSE(Platform::Tweens::IsTweening(object));
    host.Advance(1.0);
    EXPECT_NEAR(value, 0.5f, 1e-4f) << "a cancelled tween leaves the value where it was";
    EXPECT_FALSE(completed);
    EXPECT_EQ(otherValue, 1.0f);
}

TEST_F(Tweens, CancelWithCompletionJumpsToTheEnd) {
    bool completed = false;
    Value(object, 0.0f, 1.0f, 1.0, set).SetLoops(2, LoopType::PingPong).OnComplete([&] { completed = true; });
    host.Advance(0.3);
    // Passing true applies the final value and calls OnComplete at once, although 0.3 s falls in
    // the first pass.
    Platform::Tweens::CancelAll(object, true);
    EXPECT_EQ(value, 0.0f) << "a ping-pong of two passes ends where it started";
    EXPECT_TRUE(completed);
}

TEST_F(Tweens, DestroyedTargetEndsItsTweensBeforeTheyTouchIt) {
    // Both tweens write to the object's transform, so they must be dropped before a frame after
    // its destruction could update them.
    Platform::Tweens::MoveLocalY(*object, 100.0f, 1.0);
    Platform::Tweens::Scale(*object, 2.0f, 1.0);
    host.Advance(0.5);
    EXPECT_EQ(Platform::Tweens::ActiveCount(), 2u);
    Platform::Destroy(object);
    host.StepFrame();  // a freed transform here would be a use after free under the sanitizer build
    EXPECT_EQ(Platform::Tweens::ActiveCount(), 0u);
    host.Advance(1.0);
}

TEST_F(Tweens, TransformTweensMoveScaleAndTurn) {
    object->GetTransform().SetLocalPosition({10, 20, 0});
    object->GetTransform().SetLocalEulerAngles({0, 0, 30});
    Platform::Tweens::MoveLocal(*object, {20, 40, 0}, 1.0);
    Platform::Tweens::Scale(*object, {3, 3, 1}, 1.0);
    // From 30 degrees, a quarter of the 2 s turn adds 90 and gives 120. At 2.5 s the second turn
    // is again a quarter done.
    Platform::Tweens::RotateZBy(*object, 360.0f, 2.0).SetLoops(-1);
    host.Advance(0.5);
    EXPECT_EQ(object->GetTransform().LocalPosition(), Platform::Vector3(15, 30, 0));
    EXPECT_EQ(object->GetTransform().LocalScale(), Platform::Vector3(2, 2, 1));
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 120.0f, 1e-3f);
    host.Advance(2.0);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 120.0f, 1e-3f) << "each turn starts from the same angle";
}

TEST_F(Tweens, PausedTweenHoldsAndUnscaledTweenIgnoresTheTimeScale) {
    float unscaled = 0.0f;
    auto paused = Value(object, 0.0f, 1.0f, 1.0, set);
    Value<float>(object, 0.0f, 1.0f, 1.0, [&](float v) { unscaled = v; }).SetTimeKind(Platform::TimeKind::Unscaled);
    host.Advance(0.25);
    paused.Pause();
    Platform::Time::SetTimeScale(0.0);
    host.Advance(0.5);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-4f);
    Platform::Time::SetTimeScale(1.0);
    // The resumed tween goes on from 0.25, so another 0.25 s brings it to 0.5; the time spent
    // paused is not made up.
    paused.Resume();
    host.Advance(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(Tweens, ColoursAndVectorsInterpolatePerChannel) {
    Platform::Color colour;
    Value<Platform::Color>(object, Platform::Color::Clear(), Platform::Color::White(), 1.0,
                           [&](Platform::Color c) { colour = c; });
    host.Advance(0.5);
    EXPECT_EQ(colour, Platform::Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(Tweens, ATweenStartedByAnothersCompletionStartsWhenThatOneEnded) {
    std::vector<double> ends;
    Value(object, 0.0f, 1.0f, 0.3, set).OnComplete([&] {
        ends.push_back(host.GetEngine().Now().time);
        Value(object, 1.0f, 0.0f, 0.3, set).OnComplete([&] { ends.push_back(host.GetEngine().Now().time); });
    });
    // If the second tween started at the frame time 0.5, it would end at 0.8 and be seen only at
    // 1.0. Steps of 0.25 are exact in binary, so the times can be compared for equality.
    for (int frame = 0; frame < 5; ++frame) host.StepFrame(0.25);
    // The first ends at 0.3, seen at 0.5; the second started at 0.3 and ends at 0.6, seen at 0.75.
    EXPECT_EQ(ends, (std::vector<double>{0.5, 0.75}));
    EXPECT_EQ(value, 0.0f);
}

TEST_F(Tweens, CallbacksMayChainCancelAndFail) {
    Platform::Log::Capture capture;
    std::vector<std::string> order;
    auto first = Value(object, 0.0f, 1.0f, 0.5, set);
    first.OnComplete([&] {
        order.push_back("first done");
        Value(object, 1.0f, 0.0f, 0.5, set).OnComplete([&] { order.push_back("second done"); });
    });
    // A throwing setter is logged and ends only its own tween; the others go on.
    Value<float>(object, 0.0f, 1.0f, 0.25, [](float) { throw std::runtime_error("bad setter"); });
    auto selfCancelling = Value<float>(object, 0.0f, 1.0f, 1.0, [](float) {});
    // Cancels the tween from inside its own update, through the handle captured by reference.
    selfCancelling.OnUpdate([&](float) { selfCancelling.Cancel(); });
    host.Advance(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"first done", "second done"}));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(capture.Contains(Platform::Log::Level::Error, "Unhandled exception in a tween's setter: bad setter"));
    EXPECT_EQ(Platform::Tweens::ActiveCount(), 0u);
}

}  // namespace

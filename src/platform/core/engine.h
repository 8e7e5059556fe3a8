// The engine: owns the objects, scenes, routines and tweens and steps them frame by frame.
// One frame, in order:
//   1. the clock advances (frame count, delta, scaled and unscaled time);
//   2. frame hooks run (input, HTTP polling and other per-frame pumps of other modules);
//   3. scene loads and unloads take their step;
//   4. Start of components not started yet, then Update;
//   5. routines whose frame-phase wait is ready (next frame, seconds, conditions, delayed calls, timers);
//   6. tweens;
//   7. LateUpdate;
//   8. routines waiting for the end of the frame;
//   9. deferred destruction;
//  10. render hooks.
// The engine constructed last is the current one, which the static accessors (Time, SceneManager,
// Tweens, GameObject::Create, FindObjectOfType ...) use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sequences/frame_time.h"
#include "platform/sequences/routine_scheduler.h"

namespace Platform {

class ObjectSystem;
class SceneSystem;
class TweenSystem;

enum class ClockMode {
    Real,     // the desktop: Tick reads the system's steady clock; UTC is the system's
    Virtual,  // tests and the headless game: time moves only by Step; UTC follows it
};

using HookId = std::uint64_t;

class Engine {
public:
    explicit Engine(ClockMode mode = ClockMode::Virtual);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // Steps one frame lasting `seconds` of unscaled time (negative or non-finite counts as 0).
    // Calling it from inside a frame is refused and logged.
    void Step(double seconds);
    // Real clock: steps one frame with the time since the previous Tick (the first lasts 0);
    // the scaled delta is capped at MaximumDeltaTime so a stall does not leap animations ahead.
    void Tick();
    static constexpr double MaximumDeltaTime = 1.0 / 3.0;

    const FrameTime& Now() const { return clock_; }
    ClockMode Mode() const { return mode_; }
    // Negative or non-finite scales are refused (logged).
    void SetTimeScale(double scale);
    bool IsInFrame() const { return inFrame_; }

    // A pump run at the start of every frame; `isBusy` tells an idle loop it needs frames now.
    HookId AddFrameHook(std::function<void()> step, std::function<bool()> isBusy = {});
    // A drawing pass run at the end of every frame.
    HookId AddRenderHook(std::function<void()> draw);
    // Removes a frame or render hook; unknown ids are ignored. Safe from inside a hook.
    void RemoveHook(HookId id);

    // How long an idle loop may wait for events before the next frame is needed: 0 while
    // anything animates, loads, polls or is to be destroyed; the time to the next timed wait;
    // +infinity when nothing is pending.
    double SecondsUntilNextWork() const;
    // Asks for the next frame at once (an Update that animates by itself calls it each frame).
    void RequestNextFrame() { frameRequested_ = true; }

    // Tells every active and enabled component that the app went to the background (true) or
    // came back (false); or lost (false) or regained (true) the focus.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Current UTC time, seconds since 1970 (see UtcClock).
    double UtcNow() const;
    void SetUtcNow(double unixSeconds);

    ObjectSystem& Objects() { return *objects_; }
    SceneSystem& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return *routines_; }
    TweenSystem& Tweens() { return *tweens_; }

private:
    struct Hook {
        HookId id;
        std::function<void()> run;
        std::function<bool()> isBusy;
        bool removed;
    };

    void RunFrame(double unscaled, double scaledSource);
    void AdvanceClock(double unscaled, double scaled);
    static void RunHooks(std::vector<std::shared_ptr<Hook>>& hooks);

    ClockMode mode_;
    FrameTime clock_;
    bool inFrame_ = false;
    bool frameRequested_ = false;
    double lastTickSeconds_ = -1.0;
    double utcOffset_ = 0.0;
    Engine* previous_ = nullptr;
    std::vector<std::shared_ptr<Hook>> frameHooks_;
    std::vector<std::shared_ptr<Hook>> renderHooks_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<ObjectSystem> objects_;
    std::unique_ptr<SceneSystem> scenes_;
};

}  // namespace Platform

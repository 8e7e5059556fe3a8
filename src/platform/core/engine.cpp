/*
 * Builds an engine's clock, schedulers, objects and scenes, and drives them one frame at a time.
 * Step and Tick both reduce their input to an unscaled and a scaled duration and hand these to
 * RunFrame, which advances the clock first and then runs the phases in a fixed order. One
 * file-wide pointer names the current engine: constructing an engine replaces it, and destroying
 * the current one puts back the engine it replaced. Between frames, SecondsUntilNextWork tells an
 * idle loop how long it may wait.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/failure_report.h"
#include "platform/core/frame_stats.h"
#include "platform/core/object_system.h"
#include "platform/sequences/routine_scheduler.h"
#include "platform/core/scene_system.h"
#include "platform/core/system_clock.h"
#include "platform/sequences/tween_system.h"

namespace Platform {
namespace {

Engine* current = nullptr;

// The engine's schedulers follow it, so routine and tween handles find them without an engine.
void MakeCurrent(Engine* engine) {
    current = engine;
    RoutineScheduler::MakeCurrent(engine ? &engine->Routines() : nullptr);
    TweenSystem::MakeCurrent(engine ? &engine->Tweens() : nullptr);
}

// UTC of a virtual clock until a host or test sets it: 2026-01-01 00:00:00.
constexpr double VirtualEpoch = 1767225600.0;

// Ids start at 1 and come from one counter for both kinds of hook, so RemoveHook can look through
// both lists by id alone.
std::uint64_t NextHookId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Engine::Engine(ClockMode mode) : mode_(mode), previous_(current) {
    utcOffset_ = mode == ClockMode::Virtual ? VirtualEpoch : 0.0;
    routines_ = std::make_unique<RoutineScheduler>(clock_);
    tweens_ = std::make_unique<TweenSystem>(clock_);
    // Needs both schedulers to exist, as it takes references to them, and comes before the object
    // and scene systems so that their constructors already find this engine as the current one.
    MakeCurrent(this);
    objects_ = std::make_unique<ObjectSystem>(*this);
    scenes_ = std::make_unique<SceneSystem>(*this);
}

Engine::~Engine() {
    // Everything is torn down while this is still the current engine, so hooks can use it.
    Engine* const outer = current;
    MakeCurrent(this);
    routines_->StopAll();
    scenes_->DestroyAll();
    // Stops routines once more, because hooks run by the teardown may have started new ones.
    routines_->StopAll();
    tweens_->Clear();
    // Reset by hand rather than left to the members' own destruction, which would come only after
    // another engine has been made current.
    scenes_.reset();
    objects_.reset();
    MakeCurrent(outer == this ? previous_ : outer);
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

void Engine::Step(double seconds) {
    // Unlike Tick, Step does not cap the scaled delta: Step(2) at time scale 1 advances both times
    // by 2 seconds.
    const double duration = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    RunFrame(duration, duration);
}

void Engine::Tick() {
    const double now = SystemClock::SteadySeconds();
    // A negative last tick means that there was none yet. The cap below applies before the time
    // scale: after a stall of 2 seconds at scale 2, unscaled time gains 2 and scaled time 1/3 * 2
    // = 2/3.
    const double elapsed = lastTickSeconds_ < 0.0 ? 0.0 : std::max(0.0, now - lastTickSeconds_);
    lastTickSeconds_ = now;
    // Only the scaled delta is capped: real-time waits still see the true duration.
    RunFrame(elapsed, std::min(elapsed, MaximumDeltaTime));
}

void Engine::RunFrame(double unscaled, double scaledSource) {
    if (inFrame_) {
        Log::Error("A frame cannot be stepped from inside a frame");
        return;
    }
    AdvanceClock(unscaled, scaledSource);
    inFrame_ = true;
    // Cleared before the phases run, so a request made during this frame survives to the next
    // SecondsUntilNextWork.
    frameRequested_ = false;
    {
        const FrameStats::PhaseScope update(FrameStats::Phase::Update);
        RunHooks(frameHooks_);
        scenes_->Step();
        objects_->RunStart();
        objects_->RunUpdate();
        routines_->RunPhase(WaitPhase::Frame);
        tweens_->Step();
        objects_->RunLateUpdate();
        clock_.inEndOfFrame = true;
        routines_->RunPhase(WaitPhase::EndOfFrame);
        clock_.inEndOfFrame = false;
        // Comes after every update phase, so objects marked in this frame stay allocated until
        // here, and before the render hooks.
        objects_->DestroyPending();
    }
    {
        const FrameStats::PhaseScope draw(FrameStats::Phase::Draw);
        RunHooks(renderHooks_);
    }
    inFrame_ = false;
    // Both phase scopes have closed by now, so their time is charged before the frame's figures
    // are taken.
    FrameStats::EndFrame();
}

void Engine::AdvanceClock(double unscaled, double scaled) {
    clock_.frame += 1;
    clock_.unscaledDeltaTime = unscaled;
    clock_.unscaledTime += unscaled;
    // With a step of 0.02 and a time scale of 0.5 the delta is 0.01, while unscaled time still
    // gains 0.02. A scale of 0 halts scaled time only.
    clock_.deltaTime = scaled * clock_.timeScale;
    clock_.time += clock_.deltaTime;
}

void Engine::SetTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0.0) {
        Log::Error("The time scale must be a finite number of at least 0");
        return;
    }
    // Takes effect when the clock next advances; the delta of a frame in progress stays as it is.
    clock_.timeScale = scale;
}

HookId Engine::AddFrameHook(std::function<void()> step, std::function<bool()> isBusy) {
    const HookId id = NextHookId();
    frameHooks_.push_back(std::make_shared<Hook>(Hook{id, std::move(step), std::move(isBusy), false}));
    return id;
}

HookId Engine::AddRenderHook(std::function<void()> draw) {
    const HookId id = NextHookId();
    renderHooks_.push_back(std::make_shared<Hook>(Hook{id, std::move(draw), {}, false}));
    return id;
}

void Engine::RemoveHook(HookId id) {
    for (auto* hooks : {&frameHooks_, &renderHooks_}) {
        for (const auto& hook : *hooks) {
            // The snapshot in RunHooks shares these Hook objects, so the mark also stops a hook
            // that is still to come in the current pass. Inside a frame the entry stays in its
            // list until RunHooks next erases marked ones.
            if (hook->id == id) hook->removed = true;
        }
        if (!inFrame_) std::erase_if(*hooks, [](const auto& hook) { return hook->removed; });
    }
}

void Engine::RunHooks(std::vector<std::shared_ptr<Hook>>& hooks) {
    // A hook may add or remove hooks: run a snapshot, skipping those removed on the way.
    const auto snapshot = hooks;
    for (const auto& hook : snapshot) {
        if (!hook->removed && hook->run) RunGuarded("a frame hook", hook->run);
    }
    std::erase_if(hooks, [](const auto& hook) { return hook->removed; });
}

double Engine::SecondsUntilNextWork() const {
    if (frameRequested_) return 0.0;
    for (const auto& hook : frameHooks_) {
        // A hook without an isBusy test never keeps an idle loop awake.
        if (!hook->removed && hook->isBusy && hook->isBusy()) return 0.0;
    }
    if (scenes_->HasWorkToDo() || objects_->HasPendingDestruction() || tweens_->IsAnimating()) return 0.0;
    return routines_->SecondsUntilReady();
}

void Engine::SendApplicationPause(bool paused) { objects_->BroadcastPause(paused); }

void Engine::SendApplicationFocus(bool focused) { objects_->BroadcastFocus(focused); }

double Engine::UtcNow() const {
    if (mode_ == ClockMode::Virtual) return utcOffset_ + clock_.unscaledTime;
    return SystemClock::UtcSeconds() + utcOffset_;
}

void Engine::SetUtcNow(double unixSeconds) {
    if (!std::isfinite(unixSeconds)) return;
    // Stores an offset instead of the time, so UTC keeps running. On a virtual clock at unscaled
    // time 40, setting 1000 stores 960; 5 seconds later UtcNow gives 960 + 45 = 1005.
    utcOffset_ = mode_ == ClockMode::Virtual ? unixSeconds - clock_.unscaledTime : unixSeconds - SystemClock::UtcSeconds();
}

}  // namespace Platform

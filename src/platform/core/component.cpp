/*
 * Implements a component's enabled state, coroutines and named timers on top of the current
 * Engine's object system and routine scheduler. A timer is a stored record plus a coroutine that
 * waits and then calls back: StartTimer fills the record, RestartTimer launches a routine from it,
 * and CancelTimer stops the routine but keeps the record. Invoke does the same wait without a
 * record. All of them start through StartCoroutine, which refuses an inactive component.
 */
#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object_system.h"
#include "platform/sequences/routine_scheduler.h"

namespace Platform {

struct ComponentTimers {
    struct Timer {
        std::string name;
        double seconds = 0.0;
        TimeKind kind = TimeKind::Scaled;
        std::function<void()> onElapsed;
        RoutineHandle running;
    };
    // Find returns pointers into this vector, so one must not be used after a later push_back.
    std::vector<Timer> timers;

    Timer* Find(std::string_view name) {
        auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& timer) { return timer.name == name; });
        return it == timers.end() ? nullptr : &*it;
    }
};

namespace {

// Parameters are taken by value because the coroutine outlives the call; references could dangle
// once it suspends.
Routine CallAfter(double seconds, TimeKind kind, std::function<void()> action) {
    co_await WaitForSeconds(seconds, kind);
    if (action) action();
}

}  // namespace

Component::Component() : lifetime_(std::make_shared<const bool>(true)) {}

// Defined here, where ComponentTimers is a complete type, as deleting the timers requires.
Component::~Component() = default;

// The component must already belong to an object; the pointer is not checked.
Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object there is nothing to refresh, so only the flag changes.
    if (gameObject_) Engine::Current().Objects().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return gameObject_ && Engine::Current().Objects().IsActiveAndEnabled(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Error("A routine cannot start on '" + (gameObject_ ? gameObject_->Name() : std::string("?")) +
                   "': the object is inactive or the component disabled");
        return {};
    }
    // Passing this as owner is what lets StopAllCoroutines find the routine, including those of
    // timers and Invoke.
    return Engine::Current().Routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle routine) { routine.Stop(); }

void Component::StopAllCoroutines() { Engine::Current().Routines().StopOwnedBy(this); }

RoutineHandle Component::Invoke(double seconds, std::function<void()> action, TimeKind kind) {
    return StartCoroutine(CallAfter(seconds, kind, std::move(action)));
}

void Component::StartTimer(std::string name, double seconds, std::function<void()> onElapsed, TimeKind kind) {
    if (!timers_) timers_ = std::make_unique<ComponentTimers>();
    ComponentTimers::Timer* timer = timers_->Find(name);
    if (!timer) {
        timers_->timers.push_back({name, seconds, kind, {}, {}});
        timer = &timers_->timers.back();
    }
    timer->seconds = seconds;
    timer->kind = kind;
    timer->onElapsed = std::move(onElapsed);
    // Starting a name already in use replaces its settings and begins the wait again.
    RestartTimer(name);
}

bool Component::RestartTimer(std::string_view name) {
    ComponentTimers::Timer* timer = timers_ ? timers_->Find(name) : nullptr;
    if (!timer) return false;
    // Stopping the old routine first keeps one name from firing twice.
    timer->running.Stop();
    // The routine gets its own copy of the callback: a restart from inside it must not free it.
    timer->running = StartCoroutine(CallAfter(timer->seconds, timer->kind, timer->onElapsed));
    return true;
}

void Component::CancelTimer(std::string_view name) {
    if (ComponentTimers::Timer* timer = timers_ ? timers_->Find(name) : nullptr) timer->running.Stop();
}

bool Component::IsTimerRunning(std::string_view name) const {
    const ComponentTimers::Timer* timer = timers_ ? timers_->Find(name) : nullptr;
    return timer && timer->running.IsRunning();
}

}  // namespace Platform

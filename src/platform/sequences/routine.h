// Asynchronous sequences: C++20 coroutines stepped by the frame loop. A function returning
// Routine may co_await a Wait (next frame, end of frame, seconds, a condition, or any Wait another
// module derives), another Routine (runs it to its end, rethrowing its exception) or the
// RoutineHandle of a routine already running. A routine only runs once started, by a component
// (Component::StartCoroutine, which stops it when the component is disabled or destroyed) or by
// the engine's scheduler; it runs at once up to its first wait.
//
// Coroutine parameters are copied into the routine; do not write capturing lambdas as coroutines
// (their captures die with the lambda object), pass what they need as parameters instead.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/sequences/frame_time.h"

namespace Platform {

// When in the frame a wait is polled: after the components' Update, or after LateUpdate.
enum class WaitPhase { Frame, EndOfFrame };

// Something a suspended routine waits for; derive from it to make a new kind of wait. The
// routine keeps its own copy of the wait while it is suspended.
class Wait {
public:
    virtual ~Wait() = default;
    // True when the routine may go on without suspending (checked when it reaches the co_await).
    virtual bool IsReadyAtOnce(const FrameTime&) { return false; }
    // Called once when the routine suspends on this wait.
    virtual void Begin(const FrameTime&) {}
    // Polled once per frame in Phase(); a frame-phase wait is never polled in the frame it began.
    virtual bool IsReady(const FrameTime& now) = 0;
    virtual WaitPhase Phase() const { return WaitPhase::Frame; }
    // How long an idle loop may sleep before this wait can become ready by itself: 0 asks for the
    // next frame (the default, right for polled conditions); a large value waits on events.
    virtual double SecondsUntilReady(const FrameTime&) const { return 0.0; }
};

// Goes on in the next frame, after the components' Update.
class NextFrame final : public Wait {
public:
    bool IsReady(const FrameTime&) override { return true; }
};

// Goes on at the end of the current frame (after LateUpdate); at the next frame's end when awaited
// during the end-of-frame waits themselves.
class WaitForEndOfFrame final : public Wait {
public:
    bool IsReady(const FrameTime&) override { return true; }
    WaitPhase Phase() const override { return WaitPhase::EndOfFrame; }
};

// Goes on in the first frame at which the given seconds of scaled (or unscaled) time have passed.
class WaitForSeconds : public Wait {
public:
    explicit WaitForSeconds(double seconds, TimeKind kind = TimeKind::Scaled) : seconds_(seconds), kind_(kind) {}
    void Begin(const FrameTime& now) override;
    bool IsReady(const FrameTime& now) override;
    double SecondsUntilReady(const FrameTime& now) const override;

private:
    double seconds_;
    TimeKind kind_;
    double deadline_ = 0.0;
};

// WaitForSeconds on unscaled time, unaffected by the time scale.
class WaitForSecondsRealtime final : public WaitForSeconds {
public:
    explicit WaitForSecondsRealtime(double seconds) : WaitForSeconds(seconds, TimeKind::Unscaled) {}
};

// Goes on as soon as the predicate holds: at once if it already does, else in the first frame it does.
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool IsReadyAtOnce(const FrameTime&) override { return !predicate_ || predicate_(); }
    bool IsReady(const FrameTime&) override { return !predicate_ || predicate_(); }

private:
    std::function<bool()> predicate_;
};

// Goes on as soon as the predicate no longer holds.
class WaitWhile final : public Wait {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool IsReadyAtOnce(const FrameTime&) override { return !predicate_ || !predicate_(); }
    bool IsReady(const FrameTime&) override { return !predicate_ || !predicate_(); }

private:
    std::function<bool()> predicate_;
};

// Names a started routine. Stays valid (and harmless) after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // True while the routine has neither finished, failed nor been stopped.
    bool IsRunning() const;
    // Stops the routine and the routines it awaits; nothing when it is not running.
    void Stop() const;
    std::uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// Goes on when the named routine is no longer running (what co_await on a RoutineHandle does).
class WaitForRoutine final : public Wait {
public:
    explicit WaitForRoutine(RoutineHandle routine) : routine_(routine) {}
    bool IsReadyAtOnce(const FrameTime&) override { return !routine_.IsRunning(); }
    bool IsReady(const FrameTime&) override { return !routine_.IsRunning(); }

private:
    RoutineHandle routine_;
};

struct RoutineTask;

namespace RoutineDetail {
// Records that the task's innermost routine `leaf` now waits on `wait` (kept alive by the routine).
void Suspend(RoutineTask* task, std::coroutine_handle<> leaf, Wait* wait);
// The clock of the engine that runs the task.
const FrameTime& Now(const RoutineTask* task);
}  // namespace RoutineDetail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // True while this object owns a coroutine (not moved from, not default-made).
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineScheduler;
    friend struct RoutineChildAwaiter;

    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

template <class W>
struct RoutineWaitAwaiter {
    W wait;
    RoutineTask* task;

    bool await_ready() { return wait.IsReadyAtOnce(RoutineDetail::Now(task)); }
    void await_suspend(std::coroutine_handle<> self) { RoutineDetail::Suspend(task, self, &wait); }
    void await_resume() const noexcept {}
};

struct RoutineChildAwaiter {
    Routine child;

    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Routine::Handle parent);
    void await_resume() const;
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept {
            auto next = self.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class W>
        requires std::is_base_of_v<Wait, std::remove_cvref_t<W>>
    RoutineWaitAwaiter<std::remove_cvref_t<W>> await_transform(W&& wait) {
        return {std::forward<W>(wait), task};
    }
    RoutineChildAwaiter await_transform(Routine&& child) { return {std::move(child)}; }
    RoutineWaitAwaiter<WaitForRoutine> await_transform(RoutineHandle routine) {
        return {WaitForRoutine(routine), task};
    }
};

inline std::coroutine_handle<> RoutineChildAwaiter::await_suspend(Routine::Handle parent) {
    auto& promise = child.handle_.promise();
    promise.task = parent.promise().task;
    promise.continuation = parent;
    return child.handle_;
}

inline void RoutineChildAwaiter::await_resume() const {
    if (child && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
}

}  // namespace Platform

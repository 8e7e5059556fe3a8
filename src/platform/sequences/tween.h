// The tween facility: animates any value between two ends over a duration with an easing curve,
// a delay, loops (restart or ping-pong, endless with -1), a per-step and a completion callback.
// A tween is created already running; configure it through the returned handle in the same frame.
// It is first stepped in the frame after its creation, on scaled time unless set to unscaled.
// Tweens are cancelled by id or by target; tweens whose target object or component is destroyed are
// cancelled with it (a destroyed object takes its components along), so their setters never touch a
// freed object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/sequences/easing.h"
#include "platform/sequences/frame_time.h"

namespace Platform {

class GameObject;
class Component;

enum class LoopType {
    Restart,   // each pass runs from the start to the end
    PingPong,  // passes alternate forward and back (two passes: there and back again)
};

// What a tween animates: the key it is cancelled by. The engine ends the tweens of an object or a
// component when it destroys them.
class TweenTarget {
public:
    TweenTarget(const GameObject* object) : key_(object) {}        // NOLINT(google-explicit-constructor)
    TweenTarget(const Component* component) : key_(component) {}   // NOLINT(google-explicit-constructor)
    // Any other key; the caller keeps what the setter touches alive or cancels the tween first.
    static TweenTarget Key(const void* key) { return TweenTarget(key); }

    const void* KeyPointer() const { return key_; }

private:
    explicit TweenTarget(const void* key) : key_(key) {}
    const void* key_;
};

// The animated channel of a tween: told when the tween starts and given each eased share of the
// way (0 at the start, 1 at the end, beyond for overshooting curves).
class TweenChannel {
public:
    virtual ~TweenChannel() = default;
    virtual void Begin() {}
    virtual void Apply(float share) = 0;
};

using TweenId = std::uint64_t;

// A handle to a tween; every call is harmless once the tween has ended.
class Tween {
public:
    Tween() = default;

    TweenId Id() const { return id_; }
    // Running, waiting for its delay or paused.
    bool IsActive() const;

    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot);
    // Seconds before the tween starts (and reads its start value, for Tweens::To).
    Tween& SetDelay(double seconds);
    // Number of passes: 1 plays once, -1 without end; 0 counts as 1.
    Tween& SetLoops(int passes, LoopType type = LoopType::Restart);
    Tween& SetTimeKind(TimeKind kind);
    // Runs after the last pass, once; never for an endless or a cancelled tween.
    Tween& OnComplete(std::function<void()> callback);
    // Runs after each step with the eased share just applied.
    Tween& OnUpdate(std::function<void(float share)> callback);
    Tween& Pause();
    Tween& Resume();
    // Stops without completing: the value stays where it is, OnComplete does not run.
    void Cancel();

private:
    friend class TweenSystem;
    explicit Tween(TweenId id) : id_(id) {}
    TweenId id_ = 0;
};

namespace Tweens {

template <class T>
class ValueChannel final : public TweenChannel {
public:
    ValueChannel(std::function<T()> getter, T from, T to, std::function<void(T)> setter)
        : getter_(std::move(getter)), from_(std::move(from)), to_(std::move(to)), setter_(std::move(setter)) {}
    void Begin() override {
        if (getter_) from_ = getter_();
    }
    void Apply(float share) override { setter_(Interpolate(from_, to_, share)); }

private:
    std::function<T()> getter_;
    T from_;
    T to_;
    std::function<void(T)> setter_;
};

// Starts a tween of `duration` seconds driving `channel`.
Tween Start(TweenTarget target, double duration, std::unique_ptr<TweenChannel> channel);

// Animates from `from` to `to`, passing each step's value to `setter`. T needs an
// Interpolate(T, T, float) overload (numbers, vectors and colours have one).
template <class T>
Tween Value(TweenTarget target, T from, T to, double duration, std::type_identity_t<std::function<void(T)>> setter) {
    return Start(target, duration,
                 std::make_unique<ValueChannel<T>>(nullptr, std::move(from), std::move(to), std::move(setter)));
}

// Animates from the value `getter` reads when the tween starts (after its delay) to `to`.
template <class T>
Tween To(TweenTarget target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T to, double duration) {
    T from = to;
    return Start(target, duration,
                 std::make_unique<ValueChannel<T>>(std::move(getter), std::move(from), std::move(to), std::move(setter)));
}

// Cancels one tween (as Tween::Cancel).
void Cancel(TweenId id);
// Cancels every tween with this target's key; with `complete` they first jump to their end
// value and run their completion (endless ones only jump).
void CancelAll(TweenTarget target, bool complete = false);
bool IsTweening(TweenTarget target);
// Tweens running, waiting or paused.
std::size_t ActiveCount();

}  // namespace Tweens
}  // namespace Platform

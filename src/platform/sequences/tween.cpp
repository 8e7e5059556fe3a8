/*
 * Forwards handle calls to the current TweenSystem. A handle holds just an id, and the setters
 * look its record up anew each time, so calls on an ended tween, or with no system current, change
 * nothing and still chain. Tweens::Start is the exception: with no system it throws, as there is
 * no tween to return a handle to.
 */
#include "platform/sequences/tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/sequences/tween_system.h"

namespace Platform {
namespace {

// The pointer holds until the record is compacted away, so use it at once and don't store it.
TweenRecord* Running(TweenId id) {
    TweenSystem* tweens = TweenSystem::Current();
    return tweens ? tweens->Find(id) : nullptr;
}

}  // namespace

bool Tween::IsActive() const { return Running(id_) != nullptr; }

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (TweenRecord* tween = Running(id_)) {
        tween->ease = ease;
        tween->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    // An infinite delay would never elapse; NaN, infinite and negative values all become 0.
    if (TweenRecord* tween = Running(id_)) tween->delay = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetLoops(int passes, LoopType type) {
    if (TweenRecord* tween = Running(id_)) {
        // Any negative count becomes -1, the endless mark: -5 gives -1, 0 gives 1, 3 stays 3.
        tween->passes = passes < 0 ? -1 : std::max(passes, 1);
        tween->loop = type;
    }
    return *this;
}

Tween& Tween::SetTimeKind(TimeKind kind) {
    if (TweenRecord* tween = Running(id_)) tween->kind = kind;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* tween = Running(id_)) tween->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void(float share)> callback) {
    if (TweenRecord* tween = Running(id_)) tween->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::Pause() {
    // Step skips a paused tween without adding time, so Resume continues from the same point, also
    // within the delay.
    if (TweenRecord* tween = Running(id_)) tween->paused = true;
    return *this;
}

Tween& Tween::Resume() {
    if (TweenRecord* tween = Running(id_)) tween->paused = false;
    return *this;
}

void Tween::Cancel() {
    if (TweenSystem* tweens = TweenSystem::Current()) tweens->Cancel(id_);
}

namespace Tweens {

Tween Start(TweenTarget target, double duration, std::unique_ptr<TweenChannel> channel) {
    TweenSystem* tweens = TweenSystem::Current();
    if (!tweens) throw std::logic_error("No engine is running");
    return tweens->Start(target, duration, std::move(channel));
}

void Cancel(TweenId id) {
    if (TweenSystem* tweens = TweenSystem::Current()) tweens->Cancel(id);
}

void CancelAll(TweenTarget target, bool complete) {
    if (TweenSystem* tweens = TweenSystem::Current()) tweens->CancelKey(target.KeyPointer(), complete);
}

bool IsTweening(TweenTarget target) {
    TweenSystem* tweens = TweenSystem::Current();
    return tweens && tweens->IsTweening(target.KeyPointer());
}

std::size_t ActiveCount() {
    TweenSystem* tweens = TweenSystem::Current();
    return tweens ? tweens->ActiveCount() : 0;
}

}  // namespace Tweens
}  // namespace Platform

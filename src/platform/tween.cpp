/*
 * Gives game code a handle on running tweens: a Tween is used through its id, and its setters look
 * the record up in the current engine's tween system at each call. When no record is found or
 * there is no engine, they change nothing and still return the handle, so a chain of calls goes
 * on. The functions in Tweens pass their work to the same system, naming a target by its key
 * pointer.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/tween_system.h"

namespace Platform {
namespace {

TweenRecord* Running(TweenId id) {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Tweens().Find(id) : nullptr;
}

}  // namespace

TweenTarget::TweenTarget(const GameObject* object) : key_(object), owner_(object) {}

// The key is the component while the owner is its game object, so a target made from the object
// itself has a different key.
TweenTarget::TweenTarget(const Component* component)
    : key_(component), owner_(component ? &component->GetGameObject() : nullptr) {}

bool Tween::IsActive() const { return Running(id_) != nullptr; }

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (TweenRecord* tween = Running(id_)) {
        tween->ease = ease;
        tween->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    // A negative, infinite or NaN delay becomes 0.
    if (TweenRecord* tween = Running(id_)) tween->delay = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetLoops(int passes, LoopType type) {
    if (TweenRecord* tween = Running(id_)) {
        // Negative counts are all stored as -1, and zero is raised to 1: -3 gives -1, 0 gives 1, 4
        // stays 4.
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
    if (TweenRecord* tween = Running(id_)) tween->paused = true;
    return *this;
}

Tween& Tween::Resume() {
    if (TweenRecord* tween = Running(id_)) tween->paused = false;
    return *this;
}

void Tween::Cancel() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->Tweens().Cancel(id_);
}

namespace Tweens {

Tween Start(TweenTarget target, double duration, std::unique_ptr<TweenChannel> channel) {
    return Engine::Current().Tweens().Start(target, duration, std::move(channel));
}

void Cancel(TweenId id) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->Tweens().Cancel(id);
}

void CancelAll(TweenTarget target, bool complete) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->Tweens().CancelKey(target.KeyPointer(), complete);
}

bool IsTweening(TweenTarget target) {
    Engine* engine = Engine::CurrentOrNull();
    return engine && engine->Tweens().IsTweening(target.KeyPointer());
}

std::size_t ActiveCount() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Tweens().ActiveCount() : 0;
}

}  // namespace Tweens
}  // namespace Platform

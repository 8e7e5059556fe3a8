/*
 * Puts a completion off by one frame through the engine's routine scheduler.
 */
#include "platform/sdk/completion.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/sequences/routine_scheduler.h"

namespace Platform::Sdk {

namespace {

// Both parameters are taken by value, so the coroutine holds them while suspended; a reference
// could dangle by the next frame.
Routine RunAfterOneFrame(std::weak_ptr<const void> owner, std::function<void()> completion) {
    co_await NextFrame();
    if (!owner.expired()) completion();
}

}  // namespace

void CompleteInNextFrame(const CompletionOwner& owner, std::function<void()> completion) {
    if (!completion) return;
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) {
        completion();
        return;
    }
    engine->Routines().Start(RunAfterOneFrame(owner.Token(), std::move(completion)));
}

}  // namespace Platform::Sdk

#include "framework/util/main_thread_dispatcher.h"

#include <memory>
#include <utility>

namespace Korvane::Core::Utilities {

void MainThreadDispatcher::Enqueue(Platform::Routine routine) {
    // The queue holds copyable actions; the routine itself can only move, so it travels shared.
    auto shared = std::make_shared<Platform::Routine>(std::move(routine));
    const std::lock_guard<std::mutex> guard(_queueLock);
    _executionQueue.emplace_back([this, shared] { StartCoroutine(std::move(*shared)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Enqueue(ActionWrapper(std::move(action))); }

Platform::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
    if (action) action();
    co_await Platform::NextFrame{};
}

void MainThreadDispatcher::Update() {
    // Each action runs outside the lock, so an action may enqueue more without dead-locking and
    // other threads are never held up by the work itself.
    while (true) {
        std::function<void()> next;
        {
            const std::lock_guard<std::mutex> guard(_queueLock);
            if (_executionQueue.empty()) return;
            next = std::move(_executionQueue.front());
            _executionQueue.pop_front();
        }
        next();
    }
}

}  // namespace Korvane::Core::Utilities

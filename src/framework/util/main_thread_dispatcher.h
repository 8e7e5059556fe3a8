// Runs work on the engine's main thread on behalf of other threads (SDK completions, workers).
// Enqueue may be called from any thread; the work runs in the dispatcher's next frame, in the
// order it was enqueued.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "framework/util/singleton.h"
#include "platform/sequences/routine.h"

namespace Korvane::Core::Utilities {

class MainThreadDispatcher final : public Singleton<MainThreadDispatcher> {
public:
    // Nothing: taking the instance is what creates the dispatcher, which the start-up does early
    // so that it exists before any other thread needs it.
    void Warmup() {}

    // Starts routine as a sequence of the dispatcher, on the main thread.
    void Enqueue(Platform::Routine routine);
    // Calls action on the main thread (an empty action is a no-op).
    void Enqueue(std::function<void()> action);

protected:
    // Drains the queue; work enqueued while it drains runs in the same frame.
    void Update() override;

private:
    static Platform::Routine ActionWrapper(std::function<void()> action);

    std::mutex _queueLock;
    std::deque<std::function<void()>> _executionQueue;
};

}  // namespace Korvane::Core::Utilities

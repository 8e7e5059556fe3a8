// The engine's scheduler of routines. Components start theirs through Component::StartCoroutine;
// modules without a component start engine-owned routines here (they end with the engine).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sequences/frame_time.h"
#include "platform/sequences/routine.h"

namespace Platform {

class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& clock);
    ~RoutineScheduler();
    // The scheduler of the current engine, or nullptr outside one; the engine makes its own current.
    static RoutineScheduler* Current();
    static void MakeCurrent(RoutineScheduler* scheduler);
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; `owner` stops it when disabled or destroyed.
    // An empty routine gives a handle that is not running.
    RoutineHandle Start(Routine routine, const Component* owner = nullptr);
    void Stop(std::uint64_t id);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

    // Resumes every routine whose wait of this phase is ready.
    void RunPhase(WaitPhase phase);
    // The shortest time any routine may sleep before it needs a frame (0: the next frame).
    double SecondsUntilReady() const;

    const FrameTime& Clock() const { return clock_; }

private:
    template <class Pick>
    void StopWhere(Pick&& pick);
    void Resume(RoutineTask& task);
    void Dispose(RoutineTask& task);
    void Compact();

    const FrameTime& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    int depth_ = 0;
};

}  // namespace Platform

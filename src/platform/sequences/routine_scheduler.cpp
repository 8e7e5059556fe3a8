/*
 * Drives coroutines across frames: Start runs a routine to its first wait, Suspend records that
 * wait with the innermost handle and the frame number, and RunPhase polls the recorded waits and
 * resumes the routines whose wait is ready. Ending a routine takes two steps: Dispose marks the
 * task and frees its frames, and Compact erases the entry once no Resume or RunPhase is on the
 * stack, as counted by depth_. Indexes into tasks_ therefore hold during a pass while routines
 * start or stop others.
 */
#include "platform/sequences/routine_scheduler.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "platform/base/failure_report.h"

namespace Platform {
namespace {

RoutineScheduler* current = nullptr;

}  // namespace

RoutineScheduler* RoutineScheduler::Current() { return current; }

void RoutineScheduler::MakeCurrent(RoutineScheduler* scheduler) { current = scheduler; }

// Held through unique_ptr, so its address stays fixed while tasks_ grows; the promise and the
// scheduler keep plain pointers and references to it.
struct RoutineTask {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost routine, the one to resume
    Wait* wait = nullptr;          // lives in the suspended routine's frame
    std::int64_t suspendFrame = 0;
    // Tells a suspension in the end-of-frame part, which must wait a frame, from one earlier in
    // the same frame.
    bool suspendedAtEndOfFrame = false;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

namespace RoutineDetail {

void Suspend(RoutineTask* task, std::coroutine_handle<> leaf, Wait* wait) {
    const FrameTime& now = task->scheduler->Clock();
    task->leaf = leaf;
    task->wait = wait;
    task->suspendFrame = now.frame;
    task->suspendedAtEndOfFrame = now.inEndOfFrame;
    wait->Begin(now);
}

const FrameTime& Now(const RoutineTask* task) { return task->scheduler->Clock(); }

}  // namespace RoutineDetail

namespace {

// Process-wide, so a handle from an engine that is gone never names a routine of a later one.
std::uint64_t NextRoutineId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

RoutineScheduler::RoutineScheduler(const FrameTime& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
    if (!routine) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = NextRoutineId();
    task->owner = owner;
    task->scheduler = this;
    task->root = std::move(routine);
    // Linked before the first resume, because Suspend reaches the clock and stores the wait
    // through the task.
    task->root.handle_.promise().task = task.get();
    task->leaf = task->root.handle_;
    RoutineTask& started = *task;
    tasks_.push_back(std::move(task));
    // Taken before Resume, since a routine that ends at once may have its task freed by then.
    const RoutineHandle handle(started.id);
    Resume(started);
    Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // The wait lives in the frame about to continue, so the pointer would dangle once the routine
    // runs on.
    task.wait = nullptr;
    task.running = true;
    ++depth_;
    task.leaf.resume();
    --depth_;
    task.running = false;
    // Checked before stopRequested, so a routine that stops itself and then fails still has its
    // error reported.
    if (task.root.handle_.done()) {
        if (auto failure = task.root.handle_.promise().error) ReportFailure("a routine", failure);
        Dispose(task);
    } else if (task.stopRequested) {
        Dispose(task);
    }
}

void RoutineScheduler::Dispose(RoutineTask& task) {
    if (task.finished) return;
    // Set before the frames are freed, so a destructor that stops this routine again finds nothing
    // to do.
    task.finished = true;
    task.wait = nullptr;
    // Freeing the frames runs the routines' destructors, which may start or stop routines.
    Routine frames = std::move(task.root);
}

template <class Pick>
void RoutineScheduler::StopWhere(Pick&& pick) {
    // Indexes, not iterators: freeing a routine may start others.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.finished || !pick(task)) continue;
        // A routine cannot be freed while it runs: it is freed when it next suspends.
        if (task.running) {
            task.stopRequested = true;
        } else {
            Dispose(task);
        }
    }
    Compact();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    StopWhere([id](const RoutineTask& task) { return task.id == id; });
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    // Engine-owned routines have a null owner; without this test a null argument would stop all of
    // them.
    if (owner) StopWhere([owner](const RoutineTask& task) { return task.owner == owner; });
}

void RoutineScheduler::StopAll() {
    StopWhere([](const RoutineTask&) { return true; });
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [id](const auto& task) {
        return task->id == id && !task->finished && !task->stopRequested;
    });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) {
        return !task->finished && !task->stopRequested;
    }));
}

void RoutineScheduler::RunPhase(WaitPhase phase) {
    ++depth_;
    // Routines started during the pass wait for the next one.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.finished || task.running || !task.wait || task.wait->Phase() != phase) continue;
        const bool sameFrame = task.suspendFrame == clock_.frame;
        // After a suspension in frame 10, the Frame phase resumes from frame 11 on. Another phase
        // may resume still in frame 10, unless the routine suspended during that frame's
        // end-of-frame part.
        if (phase == WaitPhase::Frame ? sameFrame : sameFrame && task.suspendedAtEndOfFrame) continue;
        bool ready = false;
        if (!RunGuarded("the wait of a routine", [&] { ready = task.wait->IsReady(clock_); })) {
            Dispose(task);
            continue;
        }
        if (ready) Resume(task);
    }
    --depth_;
    Compact();
}

double RoutineScheduler::SecondsUntilReady() const {
    // Stays infinite when no routine waits; an overdue wait counts as 0, not as a negative time.
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& task : tasks_) {
        if (task->finished || !task->wait) continue;
        soonest = std::min(soonest, std::max(0.0, task->wait->SecondsUntilReady(clock_)));
    }
    return soonest;
}

void RoutineScheduler::Compact() {
    if (depth_ > 0) return;
    std::erase_if(tasks_, [](const auto& task) { return task->finished; });
}

}  // namespace Platform

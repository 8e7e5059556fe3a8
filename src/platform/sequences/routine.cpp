#include "platform/sequences/routine.h"

#include <cmath>
#include <limits>

#include "platform/sequences/routine_scheduler.h"

namespace Platform {
namespace {

// Frame times are sums of many small steps; a deadline this close counts as reached.
constexpr double DeadlineTolerance = 1e-6;

}  // namespace

void WaitForSeconds::Begin(const FrameTime& now) {
    // A negative or non-finite wait would never end (or end at once unnoticed): it lasts one frame.
    const double seconds = std::isfinite(seconds_) && seconds_ > 0.0 ? seconds_ : 0.0;
    deadline_ = now.Seconds(kind_) + seconds;
}

bool WaitForSeconds::IsReady(const FrameTime& now) { return now.Seconds(kind_) + DeadlineTolerance >= deadline_; }

double WaitForSeconds::SecondsUntilReady(const FrameTime& now) const {
    const double remaining = deadline_ - now.Seconds(kind_);
    if (kind_ == TimeKind::Unscaled) return remaining;
    return now.timeScale > 0.0 ? remaining / now.timeScale : std::numeric_limits<double>::infinity();
}

bool RoutineHandle::IsRunning() const {
    RoutineScheduler* routines = RoutineScheduler::Current();
    return id_ != 0 && routines && routines->IsRunning(id_);
}

void RoutineHandle::Stop() const {
    RoutineScheduler* routines = RoutineScheduler::Current();
    if (id_ != 0 && routines) routines->Stop(id_);
}

}  // namespace Platform

// The one place that reads the wall clock; the engine and tests install their own clock.
#include <atomic>
#include <chrono>

#include "rules/toolkit.h"

namespace Vantle::Appendix {
namespace {

std::atomic<Toolkit::UnixClock> unixClock{nullptr};

double SystemUnixSeconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

}  // namespace

double Toolkit::CurrentUnixTimestamp() {
    const UnixClock clock = unixClock.load();
    return clock ? clock() : SystemUnixSeconds();
}

void Toolkit::SetUnixClock(UnixClock clock) { unixClock.store(clock); }

}  // namespace Vantle::Appendix

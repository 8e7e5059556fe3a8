#include "framework/util/timing.h"

#include "platform/core/utc_clock.h"

namespace Korvane::Core::Utilities {

double Timing::CurrentUnixTimestamp() { return Platform::UtcClock::Now(); }

}  // namespace Korvane::Core::Utilities

/*
 * Reads the calendar clock, the steady clock and the calling thread's processor time, each as
 * seconds in a double.
 */
#include "platform/core/system_clock.h"

#include <time.h>

#include <chrono>

namespace Platform::SystemClock {

double UtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Joins both fields: 2 s and 500000000 ns give 2.5.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace Platform::SystemClock

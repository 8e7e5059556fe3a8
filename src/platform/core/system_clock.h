// The engine's only readings of the machine's clocks (the real clock mode and UtcClock use them).
#pragma once

namespace Platform::SystemClock {

// Seconds since 1970-01-01 UTC by the system's calendar clock.
double UtcSeconds();
// Seconds of a steady clock from an arbitrary origin, for frame durations.
double SteadySeconds();
// Processor seconds the calling thread has used, for what a frame costs.
double ThreadCpuSeconds();

}  // namespace Platform::SystemClock

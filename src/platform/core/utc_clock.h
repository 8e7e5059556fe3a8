// The one place the game reads the current date and time. On the real clock it is the system's
// UTC time; under the headless host it follows the virtual clock (a start value plus the virtual
// seconds elapsed), so a test crosses a day boundary by advancing the clock.
#pragma once

namespace Platform::UtcClock {

// Seconds since 1970-01-01 00:00:00 UTC, with fraction.
double Now();
// From now on Now() continues from this value (and keeps following its clock).
void Set(double unixSeconds);

}  // namespace Platform::UtcClock

// Unix time for the framework, read from the engine's UTC clock (which follows the virtual clock
// under the headless host, so tests set the date instead of waiting for it).
#pragma once

namespace Korvane::Core::Utilities {

class Timing {
public:
    // Seconds, with fractions, from 1970-01-01 00:00:00 UTC to now.
    static double CurrentUnixTimestamp();
};

}  // namespace Korvane::Core::Utilities

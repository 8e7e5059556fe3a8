/*
 * Reads and sets the time through the current engine if there is one, otherwise through the system
 * clock plus an offset.
 */
#include "platform/core/utc_clock.h"

#include "platform/core/engine.h"
#include "platform/core/system_clock.h"

namespace Platform::UtcClock {
namespace {

// Used only while no engine runs (tools, early start-up).
double& OffsetWithoutEngine() {
    static double offset = 0.0;
    return offset;
}

}  // namespace

double Now() {
    if (Engine* engine = Engine::CurrentOrNull()) return engine->UtcNow();
    return SystemClock::UtcSeconds() + OffsetWithoutEngine();
}

void Set(double unixSeconds) {
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->SetUtcNow(unixSeconds);
        return;
    }
    // Keeping the difference lets time run on: set to 1000 when the system reads 400, the offset
    // is 600.
    OffsetWithoutEngine() = unixSeconds - SystemClock::UtcSeconds();
}

}  // namespace Platform::UtcClock

#include "platform/host/headless_host.h"

#include <algorithm>
#include <cmath>

namespace Platform {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(Options options) : options_(options), engine_(ClockMode::Virtual) {
    if (!std::isfinite(options_.frameSeconds) || options_.frameSeconds <= 0.0) options_.frameSeconds = 1.0 / 60.0;
    engine_.SetUtcNow(options_.startUnixTime);
}

void HeadlessHost::StepFrame() { engine_.Step(options_.frameSeconds); }

void HeadlessHost::StepFrame(double seconds) { engine_.Step(seconds); }

void HeadlessHost::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    // Counting whole frames (instead of subtracting until nothing is left) keeps the number of
    // frames exact and the total free of an accumulated rounding error.
    const double frames = seconds / options_.frameSeconds;
    const auto whole = static_cast<std::int64_t>(std::floor(frames + 1e-9));
    for (std::int64_t i = 0; i < whole; ++i) engine_.Step(options_.frameSeconds);
    const double rest = seconds - static_cast<double>(whole) * options_.frameSeconds;
    if (rest > 1e-9) engine_.Step(rest);
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, std::int64_t maxFrames) {
    for (std::int64_t frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        engine_.Step(options_.frameSeconds);
    }
    return done();
}

}  // namespace Platform

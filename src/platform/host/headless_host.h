// Runs the engine on the virtual clock without a window, for tests and the headless game. Every
// way of running frames is bounded, so a test never hangs.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/engine.h"

namespace Platform {

class HeadlessHost {
public:
    struct Options {
        double frameSeconds = 1.0 / 60.0;   // duration of one stepped frame
        double startUnixTime = 1767225600.0;  // UTC at start: 2026-01-01 00:00:00
    };

    HeadlessHost();
    explicit HeadlessHost(Options options);

    Engine& GetEngine() { return engine_; }

    // Steps one frame of the configured duration, or of `seconds`.
    void StepFrame();
    void StepFrame(double seconds);
    // Advances the virtual clock by `seconds` in frames of the configured duration, the last one
    // shortened so that the total is exact. At least one frame runs when `seconds` > 0.
    void Advance(double seconds);
    // Steps frames until `done` holds (checked before each frame); false when `maxFrames` frames
    // ran without it holding.
    bool RunUntil(const std::function<bool()>& done, std::int64_t maxFrames = 10000);

private:
    Options options_;
    Engine engine_;
};

}  // namespace Platform

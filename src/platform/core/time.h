// Frame timing of the running engine, read the way game code reads the engine's clock.
#pragma once

#include <cstdint>

namespace Platform {

class Time {
public:
    // Scaled seconds of the current frame.
    static float DeltaTime();
    // Real (virtual under the headless host) seconds of the current frame, ignoring the scale.
    static float UnscaledDeltaTime();
    // Scaled seconds since the engine started, at the start of the current frame.
    static double Elapsed();
    // Unscaled seconds since the engine started, at the start of the current frame.
    static double UnscaledElapsed();
    // Frames stepped so far.
    static std::int64_t FrameCount();
    // Factor applied to the frame's duration for scaled time; 0 freezes scaled time.
    static double TimeScale();
    // Negative or non-finite scales are refused (logged) and leave the scale unchanged.
    static void SetTimeScale(double scale);
};

}  // namespace Platform

// The clock readings of one frame, as every time-driven part of the engine sees them.
#pragma once

#include <cstdint>

namespace Platform {

// Which clock a wait or an animation follows: scaled time stops when the time scale is 0.
enum class TimeKind { Scaled, Unscaled };

struct FrameTime {
    std::int64_t frame = 0;          // number of the current frame; 0 before the first one
    double time = 0.0;               // scaled seconds since the engine started
    double deltaTime = 0.0;          // scaled seconds of the current frame
    double unscaledTime = 0.0;       // real (or virtual) seconds since the engine started
    double unscaledDeltaTime = 0.0;  // real (or virtual) seconds of the current frame
    double timeScale = 1.0;          // factor from unscaled to scaled time
    bool inEndOfFrame = false;       // the frame is running its end-of-frame waits

    double Seconds(TimeKind kind) const { return kind == TimeKind::Scaled ? time : unscaledTime; }
    double Delta(TimeKind kind) const { return kind == TimeKind::Scaled ? deltaTime : unscaledDeltaTime; }
};

}  // namespace Platform

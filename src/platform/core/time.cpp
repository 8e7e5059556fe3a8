/*
 * Answers each call from the current engine and keeps no state of its own; frame durations are
 * narrowed to float, while running totals stay in double, which keeps small steps exact enough as
 * they grow.
 */
#include "platform/core/time.h"

#include "platform/core/engine.h"

namespace Platform {

float Time::DeltaTime() { return static_cast<float>(Engine::Current().Now().deltaTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Engine::Current().Now().unscaledDeltaTime); }
double Time::Elapsed() { return Engine::Current().Now().time; }
double Time::UnscaledElapsed() { return Engine::Current().Now().unscaledTime; }
std::int64_t Time::FrameCount() { return Engine::Current().Now().frame; }
double Time::TimeScale() { return Engine::Current().Now().timeScale; }
void Time::SetTimeScale(double scale) { Engine::Current().SetTimeScale(scale); }

}  // namespace Platform

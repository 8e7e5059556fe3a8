// One-shot haptic feedback behind one global switch. A desktop has nothing to vibrate, so every
// haptic that would be felt is recorded, in order, for tests and the headless game to assert.
#pragma once

#include <cstdint>
#include <vector>

namespace Vantle::Appendix {

// The haptic types the game asks for; the numbers are the haptics package's own.
enum class HapticType : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    MediumImpact = 5,
    HeavyImpact = 6,
    SoftImpact = 8,
};

namespace Haptics {

// Plays a single haptic of the type when haptics are on; nothing when they are off.
void Play(HapticType type);
// The global switch (on when the process starts).
void SetHapticsEnabled(bool enabled);
bool HapticsEnabled();

// The haptics felt so far, in order; cleared by tests between cases.
std::vector<HapticType> Played();
void ClearPlayed();

}  // namespace Haptics

}  // namespace Vantle::Appendix

// One-shot haptic feedback behind one global switch. A desktop has nothing to vibrate; tests that
// ask for it get a record of every haptic that would be felt, in order.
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

// Tests switch the record on; the game never does, so a long run keeps nothing.
void SetRecording(bool recording);
// The haptics felt while recording, in order; cleared by tests between cases.
std::vector<HapticType> Played();
void ClearPlayed();

}  // namespace Haptics

}  // namespace Vantle::Appendix

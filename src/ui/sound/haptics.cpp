/*
 * Keeps the switch, the recording flag and the record in one function-local static that the free
 * functions share.
 */
#include "ui/sound/haptics.h"

namespace Vantle::Appendix::Haptics {

namespace {

struct HapticsState {
    bool enabled = true;
    bool recording = false;
    std::vector<HapticType> played;
};

// Main thread only, like every caller.
HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

void Play(HapticType type) {
    // Both flags must be on: a haptic asked for while haptics are off is not recorded.
    if (State().enabled && State().recording) State().played.push_back(type);
}

void SetHapticsEnabled(bool enabled) { State().enabled = enabled; }
bool HapticsEnabled() { return State().enabled; }
void SetRecording(bool recording) { State().recording = recording; }
// Returns a copy, which a later ClearPlayed leaves intact.
std::vector<HapticType> Played() { return State().played; }
void ClearPlayed() { State().played.clear(); }

}  // namespace Vantle::Appendix::Haptics

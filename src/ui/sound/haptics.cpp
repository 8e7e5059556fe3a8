#include "ui/sound/haptics.h"

namespace Vantle::Appendix::Haptics {

namespace {

struct HapticsState {
    bool enabled = true;
    std::vector<HapticType> played;
};

// Main thread only, like every caller.
HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

void Play(HapticType type) {
    if (State().enabled) State().played.push_back(type);
}

void SetHapticsEnabled(bool enabled) { State().enabled = enabled; }
bool HapticsEnabled() { return State().enabled; }
std::vector<HapticType> Played() { return State().played; }
void ClearPlayed() { State().played.clear(); }

}  // namespace Vantle::Appendix::Haptics

// The player's sound and haptics switches, kept in the cookies storage.
#pragma once

namespace Vantle::Appendix::SoundSettings {

// Applies both stored switches: haptics first, then sound (start-up, before the first screen).
void ApplyStored();
// A press of the sound toggle: the click and selection haptic under the old settings, then the
// inverted switch is stored and applied. Returns the new switch.
bool ToggleSounds();
// The same for the haptics toggle.
bool ToggleHaptics();

}  // namespace Vantle::Appendix::SoundSettings

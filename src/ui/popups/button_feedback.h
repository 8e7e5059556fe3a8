// The feedback every button of a popup, panel or promotion cell gives when pressed.
#pragma once

namespace Vantle::UI {

// Plays the click sound and a selection haptic (each behind its own player setting).
void PlayButtonFeedback();

}  // namespace Vantle::UI

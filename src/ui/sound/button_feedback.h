// What every button of a popup or panel gives the player when pressed.
#pragma once

namespace Vantle::Appendix {

// The click sound and the selection haptic.
void PlayButtonFeedback();

}  // namespace Vantle::Appendix

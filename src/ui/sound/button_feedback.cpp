/*
 * Asks for the click sound and the selection haptic; each one obeys its own switch.
 */
#include "ui/sound/button_feedback.h"

#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace Vantle::Appendix {

void PlayButtonFeedback() {
    SoundManager::PlayFX(SoundFX::Click);
    Haptics::Play(HapticType::Selection);
}

}  // namespace Vantle::Appendix

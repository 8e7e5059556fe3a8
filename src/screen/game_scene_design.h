// The game screen as it is laid out, built in code where an editor would: the background, the
// top bar with the settings button and the coin counter, the level's card, the answer list, the
// input area above the keyboard, the popups, the game engine and the screen's controller, whose
// collaborators are set from what is built.
#pragma once

#include "platform/core/scene.h"

namespace Vantle::Screens {

// Builds the "Game" scene's objects.
void BuildGameScene(Platform::Scene scene);

}  // namespace Vantle::Screens

// The start screen as it is laid out: the game's name over the navy background, the loading
// text and the loading bar, with the start-up controller that fills it.
#pragma once

#include "platform/core/scene.h"

namespace Vantle::Screens {

// Builds the "Start" scene's objects.
void BuildStartScene(Platform::Scene scene);

}  // namespace Vantle::Screens

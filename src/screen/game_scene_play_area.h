// The playing area of the game screen: the coin counter and settings button at the top, the
// answer list under the card, the input row with the hint button above the keyboard, the
// keyboard, and the overlays that fly answers and coins across it all.
#pragma once

#include "platform/core/game_object.h"
#include "screen/game_scene_controller.h"

namespace Vantle::Screens {

void BuildTopBar(Platform::GameObject& canvas, Controllers::GameSceneController& controller);
void BuildPlayArea(Platform::GameObject& canvas, Controllers::GameSceneController& controller);

}  // namespace Vantle::Screens

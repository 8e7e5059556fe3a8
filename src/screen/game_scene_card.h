// The level's card area of the game screen: the background picture behind everything, the card
// with the level's picture, theme and number, the loading card that stands in for it between
// levels, and the title styles the levels are drawn with.
#pragma once

#include "platform/core/game_object.h"
#include "screen/game_scene_controller.h"

namespace Vantle::Screens {

// Top edge of the card below the top bar, and the card's size.
inline constexpr float CardTop = -84;
inline constexpr Platform::Vector2 CardSize{500, 170};

void BuildBackgroundPanel(Platform::GameObject& canvas, Controllers::GameSceneController& controller);
void BuildCardPanels(Platform::GameObject& canvas, Controllers::GameSceneController& controller);

}  // namespace Vantle::Screens

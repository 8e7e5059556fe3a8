// Brings a tree of interface rectangles up to date: canvases sized to the screen, anchored
// positions kept when parents resize, aspect-ratio fitters, then layout groups, parents first.
#pragma once

#include "platform/core/game_object.h"

namespace Platform::UI {

// Lays out `root` and everything below it that is active.
void UpdateLayout(GameObject& root);

}  // namespace Platform::UI

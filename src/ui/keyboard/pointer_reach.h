// Whether a finger could touch an object now: nothing drawn over its centre takes the touch first.
// Keys typed on a physical keyboard go through the same test, so a popup that covers the game's
// keyboard stops them as it stops the finger.
#pragma once

#include "platform/core/game_object.h"

namespace Vantle::UI {

// True when the topmost graphic under the centre of the object's rectangle is the object or
// lies below it.
bool IsReachable(const Platform::GameObject& object);

}  // namespace Vantle::UI

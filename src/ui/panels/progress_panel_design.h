// The end-of-level panel built in code where an editor would lay it out: a dimmed overlay with a
// card sliding up from the bottom edge holding the level number, the points bar with the reward
// chest, the like/dislike question and the next-level button.
#pragma once

#include "platform/core/game_object.h"
#include "ui/panels/progress_panel.h"

namespace Vantle::UI::ProgressPanelDesign {

// Builds the panel under `canvas` (idle: overlay off) and wires its buttons.
ProgressPanel& Build(Platform::GameObject& canvas);

}  // namespace Vantle::UI::ProgressPanelDesign

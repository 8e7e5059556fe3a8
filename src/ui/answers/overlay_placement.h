// What the answer list and its overlays share: their own opacity group, and where an overlay goes
// so that its label, not its shape with the margins around the label, is centred on a point.
#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

// The object's opacity group, added when the design gave it none.
Platform::UI::CanvasGroup& OwnCanvasGroup(Platform::GameObject& object);

// `position` moved down by half the layout's bottom margin, measured in the overlay's own space.
Platform::Vector3 LabelCentredAt(const Platform::GameObject& overlay, const Platform::UI::LayoutGroup* layout,
                                 Platform::Vector3 position);

}  // namespace Vantle::UI

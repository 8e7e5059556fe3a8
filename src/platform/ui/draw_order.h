// The active graphics of every canvas in the order they draw: canvases by sorting order, then
// each tree depth first, parents before children, siblings in order.
#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace Platform::UI {

std::vector<Graphic*> GraphicsInDrawOrder();

// The same, each with the opacity of the groups above it multiplied in (what drawing needs).
struct DrawItem {
    Graphic* graphic;
    float alpha;
};
std::vector<DrawItem> DrawList();
// The root canvases (not nested in another), in drawing order.
std::vector<GameObject*> RootCanvasesInOrder();

}  // namespace Platform::UI

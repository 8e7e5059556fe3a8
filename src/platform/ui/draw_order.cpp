/*
 * Flattens the canvas trees into one back-to-front list. The root canvases are picked and sorted
 * first, then each tree is walked with its running opacity. Drawing and hit testing both build on
 * DrawList, so what is seen on top is also what is hit first.
 */
#include "platform/ui/draw_order.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace Platform::UI {

namespace {

// Depth first with the group opacity carried down, so no graphic walks up its parents.
void Collect(GameObject& object, float alpha, std::vector<DrawItem>& out) {
    // Stops the whole subtree, not just this object.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->Enabled()) {
        // A group of 0.5 inside one of 0.5 gives 0.25, or 0.5 when it ignores its parents.
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->Enabled()) out.push_back({graphic, alpha});
    }
    for (GameObject* child : object.Children()) Collect(*child, alpha, out);
}

}  // namespace

std::vector<GameObject*> RootCanvasesInOrder() {
    std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
    // A nested canvas is reached through its root's tree; kept here, it would draw twice.
    std::erase_if(canvases, [](Canvas* c) {
        GameObject* parent = c->GetGameObject().Parent();
        return parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr;
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    std::vector<GameObject*> roots;
    for (Canvas* canvas : canvases) roots.push_back(&canvas->GetGameObject());
    return roots;
}

std::vector<DrawItem> DrawList() {
    std::vector<DrawItem> out;
    for (GameObject* root : RootCanvasesInOrder()) {
        // Collect checks only each object's own flag, so inactive ancestors of the root are caught
        // here.
        if (root->ActiveInHierarchy()) Collect(*root, GroupStateOf(*root).alpha, out);
    }
    return out;
}

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (const DrawItem& item : DrawList()) out.push_back(item.graphic);
    return out;
}

}  // namespace Platform::UI

#include "platform/ui/draw_order.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace Platform::UI {

namespace {

void Collect(GameObject& object, std::vector<Graphic*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->Enabled()) out.push_back(graphic);
    }
    for (GameObject* child : object.Children()) Collect(*child, out);
}

}  // namespace

std::vector<GameObject*> RootCanvasesInOrder() {
    std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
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

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (GameObject* root : RootCanvasesInOrder()) {
        if (root->ActiveInHierarchy()) Collect(*root, out);
    }
    return out;
}

}  // namespace Platform::UI

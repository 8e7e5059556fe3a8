/*
 * Walks the tree from the root down, settling each object's own rectangle before its children's,
 * because anchors, ratio fits and group placement read the parent's size; an inactive or destroyed
 * object ends its branch.
 */
#include "platform/ui/layout.h"

#include "platform/ui/ratio_fitter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"

namespace Platform::UI {

void UpdateLayout(GameObject& root) {
    if (!root.ActiveInHierarchy() || root.IsDestroyed()) return;
    if (auto* canvas = root.GetComponent<Canvas>()) canvas->FitScreen();
    if (auto* rect = root.GetComponent<RectTransform>()) rect->FollowParent();
    if (auto* fitter = root.GetComponent<AspectRatioFitter>()) fitter->Fit();
    if (auto* group = root.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled()) group->Arrange();
    for (GameObject* child : root.Children()) UpdateLayout(*child);
}

}  // namespace Platform::UI

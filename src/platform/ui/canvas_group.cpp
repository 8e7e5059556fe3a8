/*
 * Walks from an object towards the root and folds the enabled groups into one state: alphas 0.5
 * and 0.5 give 0.25.
 */
#include "platform/ui/canvas_group.h"

namespace Platform::UI {

GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) continue;
        state.alpha *= group->Alpha();
        state.interactable = state.interactable && group->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        // Checked last, so this group's own values still count.
        if (group->IgnoreParentGroups()) break;
    }
    return state;
}

}  // namespace Platform::UI

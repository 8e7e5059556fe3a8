// An opacity group: the alpha of every drawing below it is multiplied by its own (down the tree),
// `interactable` off stops the standard controls below it, and `blocksRaycasts` off lets the
// pointer pass through everything below it.
#pragma once

#include "platform/core/game_object.h"

namespace Platform::UI {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    // Stops the groups above this one from affecting anything below it.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// What the enabled groups above (and on) an object allow, combined.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

}  // namespace Platform::UI

// What every key of the on-screen keyboard shares: its own enabled flag, kept on the key's opacity
// group so that a disabled key is also drawn dimmed.
#pragma once

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace Vantle::UI {

class KeyButtonBase : public Platform::Component {
public:
    // Opacity group of the key; its interactable switch is the key's enabled flag.
    Platform::Ref<Platform::UI::CanvasGroup> selectable;

    // The key's own flag (true when the key has no group).
    bool Interactable() const;
    // Sets the flag and dims the key (opacity 0.35) when it is off, full opacity when on.
    void SetInteractable(bool interactable);

    static constexpr float DimmedOpacity = 0.35f;
};

}  // namespace Vantle::UI

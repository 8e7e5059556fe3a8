// Routes the pointer to the interface: finds the topmost graphic under it that takes hits (inside
// groups that block raycasts, on active objects), then delivers press, release, click, enter and
// leave to the handlers (pointer_events.h).
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/pointer_events.h"

namespace Platform::UI {

class EventSystem {
public:
    // The object whose graphic is topmost under the screen point, or nullptr.
    static GameObject* Raycast(Vector2 screen);

    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    bool IsPressed() const { return pressed_; }
    // Forgets objects that were destroyed (called each frame).
    void Prune();

private:
    void UpdateHover(GameObject* current, Vector2 screen);

    bool pressed_ = false;
    Vector2 pressPosition_;
    Ref<GameObject> pressHandler_;
    std::vector<Ref<GameObject>> hovered_;
};

}  // namespace Platform::UI

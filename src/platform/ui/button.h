// A button: raises onClick when pressed and released over it while it is interactable (its own
// flag, and every opacity group above it). Its target graphic shows pressed and disabled states.
#pragma once

#include "platform/core/callback_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace Platform::UI {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    CallbackList<> onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Its own flag and the groups above both allow it.
    bool IsInteractable() const;
    // The graphic tinted by state (the object's own graphic unless set).
    void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void LateUpdate() override;

private:
    Graphic* Target() const;

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
};

}  // namespace Platform::UI

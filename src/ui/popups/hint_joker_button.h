// The hint button: shows the price of a hint, or the stock of free hints when the player owns
// some, and is highlighted when the player seems stuck.
#pragma once

#include <cstdint>

#include "platform/sequences/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/core/vector.h"
#include "ui/popups/shine_effect.h"

namespace Vantle::UI {

class HintJokerButton : public Platform::Component {
public:
    static constexpr float HighlightScale = 1.15f;
    static constexpr double HighlightDuration = 0.25;

    // Builds the button under `parent`; its press is the caller's to wire through Button().
    static HintJokerButton& Create(Platform::GameObject& parent);

    // The button's flag; setting it also switches both overlays and dims them to half when off.
    bool Interactable() const;
    void SetInteractable(bool interactable);
    // Shows `price` and the stock of free hints, and which of the two counts.
    void Refresh(std::int32_t price);
    // A shine sweep and one bump forward and back.
    void Highlight();

    Platform::UI::Button& Button() const { return *_button.Get(); }
    const ShineEffect& Shine() const { return *_shinyEffect.Get(); }

protected:
    void Start() override;

private:
    Platform::Ref<Platform::UI::Button> _button;
    Platform::Ref<ShineEffect> _shinyEffect;
    Platform::Ref<Platform::UI::CanvasGroup> _priceOverlay;
    Platform::Ref<Platform::UI::CanvasGroup> _counterOverlay;
    Platform::Ref<Platform::UI::Label> _priceLabel;
    Platform::Ref<Platform::UI::Label> _counterLabel;
    Platform::Tween m_bounceTween;
    Platform::Vector3 m_initialScale{1, 1, 1};
};

}  // namespace Vantle::UI

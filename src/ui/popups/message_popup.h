// The common layout of a popup with a title, a body text and an action button: the plain popups of
// the game screen (level error, tutorial, what's new) and the base of the richer ones.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/core/vector.h"
#include "ui/popups/action_popup.h"

namespace Vantle::UI::MessagePopup {

struct Layout {
    std::string name;
    std::string_view titleKey;
    std::string_view bodyKey;    // empty: the body is filled by the popup itself
    std::string_view actionKey;  // the action button's text
    Platform::Vector2 cardSize{460, 460};
    // Off for a popup whose action button does more than the base's action handling.
    bool wireActionButton = true;
};

// The overlay and card with the popup component `popup` attached; the action button is wired to
// its OnActionButtonClicked.
void Assemble(ActionPopup& popup, Platform::GameObject& overlay, const Layout& layout);
Platform::GameObject& OverlayFor(Platform::GameObject& canvas, const Layout& layout);

// Builds a hidden popup of type T under `canvas`.
template <class T>
T& Build(Platform::GameObject& canvas, const Layout& layout) {
    Platform::GameObject& overlay = OverlayFor(canvas, layout);
    auto* popup = overlay.AddComponent<T>();
    Assemble(*popup, overlay, layout);
    return *popup;
}

// A plain popup: nothing beyond the base.
inline ActionPopup& Create(Platform::GameObject& canvas, const Layout& layout) { return Build<ActionPopup>(canvas, layout); }

// The card of a built popup, its body text and its action button.
Platform::GameObject& CardOf(const ActionPopup& popup);
Platform::UI::Label& BodyOf(const ActionPopup& popup);
Platform::UI::Button& ActionButtonOf(const ActionPopup& popup);
// A second, quieter button under the action button (close, later); wiring is the caller's.
Platform::UI::Button& AddSecondaryButton(ActionPopup& popup, std::string name, std::string_view textKey);

}  // namespace Vantle::UI::MessagePopup

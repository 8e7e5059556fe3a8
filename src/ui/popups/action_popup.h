// The base of the game screen's popups: a panel shown by activating its overlay layer, with one
// action button whose callback runs at most once per display, just before the popup closes.
#pragma once

#include <functional>

#include "platform/core/game_object.h"

namespace Vantle::UI {

class ActionPopup : public Platform::Component {
public:
    using Callback = std::function<void()>;

    // Seconds the overlay takes to fade in when the popup opens (screen design).
    static constexpr double AppearDuration = 0.2;

    // The layer that holds the popup; active exactly while the popup is shown (screen design).
    Platform::Ref<Platform::GameObject> overlay;
    // The popup object is destroyed when it closes, so it serves one display only (screen design).
    bool destroyWhenDismissing = false;

    // Shows the popup and keeps `actionCallback` for the action button, replacing any earlier one.
    virtual void Display(Callback actionCallback);
    // Hides the popup and drops its callback unrun; destroys the object when so designed.
    virtual void Dismiss();
    // The action button: button feedback, the callback if any (once), then Dismiss().
    virtual void OnActionButtonClicked();

    // Whether the popup is shown.
    bool IsDisplay() const { return _isDisplay; }

protected:
    // Takes the callback out, so whoever runs it runs it once; an empty one when none is kept.
    Callback TakeActionCallback();
    bool HasActionCallback() const { return static_cast<bool>(_actionCallback); }

private:
    void PlayAppearAnimation();

    Callback _actionCallback;
    bool _isDisplay = false;
};

}  // namespace Vantle::UI

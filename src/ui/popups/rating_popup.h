// Asks the player to rate the app; the action button runs the game screen's rating callback.
#pragma once

#include "ui/popups/action_popup.h"

namespace Vantle::UI {

class RatingPopup : public ActionPopup {
public:
    // Builds the popup, hidden, under `canvas`.
    static RatingPopup& Create(Platform::GameObject& canvas);

    // Hides the popup without rating.
    void OnCloseDidClick();
};

}  // namespace Vantle::UI

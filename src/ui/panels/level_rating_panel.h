// The like/dislike question about the level just played; one vote per display.
#pragma once

#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"

namespace Vantle::UI {

class LevelRatingPanel : public Platform::Component {
public:
    Platform::Ref<Platform::UI::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::UI::Button> downButton;
    Platform::Ref<Platform::UI::Button> upButton;
    Platform::Ref<Platform::UI::Label> label;

    // Raised with true for a like, false for a dislike.
    Platform::CallbackList<bool> OnVoteClicked;

    // The question with both buttons.
    void Reset();
    // The thanks text; both buttons hidden.
    void ShowThanks();
    void OnVoteUpClicked() { Vote(true); }
    void OnVoteDownClicked() { Vote(false); }

private:
    void Vote(bool like);
    void ShowButtons(bool shown);
};

}  // namespace Vantle::UI

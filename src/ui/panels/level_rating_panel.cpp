/*
 * Switches a label and two buttons between a question and a thank-you, and reports the vote to
 * subscribers.
 */
#include "ui/panels/level_rating_panel.h"

#include "framework/localisation/localizer.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

using Korvane::Core::Localization::Localizer;

void LevelRatingPanel::Reset() {
    if (auto* question = label.Get()) question->SetText(Localizer::String("level.rating.label"));
    ShowButtons(true);
}

void LevelRatingPanel::ShowThanks() {
    if (auto* thanks = label.Get()) thanks->SetText(Localizer::String("thanks.label"));
    ShowButtons(false);
}

void LevelRatingPanel::Vote(bool like) {
    Appendix::PlayButtonFeedback();
    // Subscribers run before the thanks appear; ShowThanks then hides both buttons, which holds
    // off a second vote until Reset.
    OnVoteClicked.Invoke(like);
    ShowThanks();
}

void LevelRatingPanel::ShowButtons(bool shown) {
    if (auto* up = upButton.Get()) up->GetGameObject().SetActive(shown);
    if (auto* down = downButton.Get()) down->GetGameObject().SetActive(shown);
}

}  // namespace Vantle::UI

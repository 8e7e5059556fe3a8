/*
 * Builds the rating dialog on the shared message layout and adds a second button that gives
 * feedback and dismisses the popup, while the action button gets no handler here.
 */
#include "ui/popups/rating_popup.h"

#include "ui/popups/message_popup.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

RatingPopup& RatingPopup::Create(Platform::GameObject& canvas) {
    auto& popup = MessagePopup::Build<RatingPopup>(
        canvas, {"RatingPopup", "lbl.popup.rating.title", "lbl.popup.rating.msg", "btn.rating.rate"});
    auto& later = MessagePopup::AddSecondaryButton(popup, "CloseButton", "btn.later");
    later.onClick.Subscribe([target = &popup] { target->OnCloseDidClick(); });
    return popup;
}

void RatingPopup::OnCloseDidClick() {
    Appendix::PlayButtonFeedback();
    Dismiss();
}

}  // namespace Vantle::UI

/*
 * Builds the hint popup on the common message layout. The body key stays empty because Setup
 * writes the text with the price, so Setup comes before showing. The action button keeps the
 * base's handling, while the close button just dismisses.
 */
#include "ui/popups/hint_popup.h"

#include "ui/popups/message_popup.h"
#include "ui/popups/popup_text.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

HintPopup& HintPopup::Create(Platform::GameObject& canvas) {
    auto& popup = MessagePopup::Build<HintPopup>(canvas, {"HintPopup", "lbl.popup.hint.title", {}, "btn.hint.use"});
    popup.infoLabel = &MessagePopup::BodyOf(popup);
    auto& close = MessagePopup::AddSecondaryButton(popup, "CloseButton", "btn.close");
    close.onClick.Subscribe([target = &popup] { target->OnCloseDidClick(); });
    return popup;
}

void HintPopup::Setup(std::int32_t price) {
    if (auto* label = infoLabel.Get()) label->SetText(LocalizedWithNumber("lbl.popup.hint.format", price));
}

void HintPopup::OnCloseDidClick() {
    Appendix::PlayButtonFeedback();
    Dismiss();
}

}  // namespace Vantle::UI

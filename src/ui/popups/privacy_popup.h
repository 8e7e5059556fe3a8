// The consent dialog: the player agrees to or refuses personalised ads and analytics at once. A
// link in its text opens the privacy policy in the browser.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"
#include "ui/popups/action_popup.h"

namespace Vantle::UI {

class PrivacyPopup : public ActionPopup, public Platform::UI::IPointerClickHandler {
public:
    // The rich text that carries the policy link, and the dialog's buttons (screen design).
    Platform::Ref<Platform::UI::Label> contentLabel;
    Platform::Ref<Platform::GameObject> m_closeButton;
    Platform::Ref<Platform::GameObject> m_settingsButton;
    Platform::Ref<Platform::GameObject> m_consentAgreeButton;
    Platform::Ref<Platform::GameObject> m_consentDisagreeButton;

    // Builds the dialog, hidden, under `canvas`.
    static PrivacyPopup& Create(Platform::GameObject& canvas);

    // Fills the text, shows only the agree and refuse buttons, then opens the dialog.
    void Display(Callback actionCallback) override;
    // A click on a link of the text opens the privacy policy; elsewhere nothing.
    void OnPointerClick(const Platform::UI::PointerEventData& eventData) override;
    // Stores the choice for both consents (each announced), then acts as the action button.
    void OnAcceptButtonDidClick();
    void OnRefuseButtonDidClick();
    // Feedback only: the button is hidden while the dialog is shown.
    void OnSettingsButtonDidClick();

    // The address the policy link opens: the remote value when it is a web address, else the
    // built-in one when it is; none when neither is.
    static std::optional<std::string> PrivacyPolicyAddress();

private:
    void StoreChoice(bool agreed);
};

}  // namespace Vantle::UI

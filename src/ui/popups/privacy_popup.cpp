/*
 * Builds the consent dialog on the shared message layout and records the answer. Both answers run
 * through StoreChoice, which writes one value for ads and analytics and then continues as the
 * base's action button. Display sets the text and the visible buttons before each opening. Link
 * clicks arrive at the popup itself, which picks an address and hands it to the native bridge.
 */
#include "ui/popups/privacy_popup.h"

#include <algorithm>
#include <cctype>

#include "build_settings.h"
#include "framework/localisation/localizer.h"
#include "platform/base/log.h"
#include "platform/sdk/native_bridge.h"
#include "services/consent/privacy.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/popup_design.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

namespace {

using Appendix::Privacy;
using Korvane::Core::Localization::Localizer;

// Only a web page may open from the policy link: the address comes from remote configuration,
// and another scheme could start any handler the desktop has.
bool IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char expected, char actual) {
                   return expected == std::tolower(static_cast<unsigned char>(actual));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

PrivacyPopup& PrivacyPopup::Create(Platform::GameObject& canvas) {
    using namespace PopupDesign;
    // The body gets its text in Display, not here.
    auto& popup = MessagePopup::Build<PrivacyPopup>(
        canvas, {"PrivacyPopup", "lbl.gdpr.title", {}, "btn.gdpr.agree", Platform::Vector2{480, 600}, false});
    Platform::UI::Label& content = MessagePopup::BodyOf(popup);
    content.SetRichText(true);
    content.SetFontSize(21);
    content.SetAlignment(Platform::UI::HorizontalAlignment::Center, Platform::UI::VerticalAlignment::Top);
    popup.contentLabel = &content;

    // The agree button is the layout's action button; its click stores the choice first.
    Platform::UI::Button& agree = MessagePopup::ActionButtonOf(popup);
    // The handlers capture the popup as a plain pointer, so they must not run after the popup is
    // destroyed.
    agree.onClick.Subscribe([target = &popup] { target->OnAcceptButtonDidClick(); });
    popup.m_consentAgreeButton = &agree.GetGameObject();
    auto& refuse = MessagePopup::AddSecondaryButton(popup, "RefuseButton", "btn.gdpr.disagree");
    refuse.onClick.Subscribe([target = &popup] { target->OnRefuseButtonDidClick(); });
    popup.m_consentDisagreeButton = &refuse.GetGameObject();

    Platform::GameObject& card = MessagePopup::CardOf(popup);
    // The close and settings buttons occupy the same place on the card, so at most one of them can
    // sensibly be visible; Display hides both.
    auto& close = PushButton(card, "CloseButton", Secondary, {0, -204}, {200, 56});
    LabelOf(close).SetText(Localizer::String("btn.close"));
    close.onClick.Subscribe([target = &popup] { target->OnActionButtonClicked(); });
    popup.m_closeButton = &close.GetGameObject();
    auto& settings = PushButton(card, "SettingsButton", Secondary, {0, -204}, {200, 56});
    LabelOf(settings).SetText(Localizer::String("lbl.settings.title"));
    settings.onClick.Subscribe([target = &popup] { target->OnSettingsButtonDidClick(); });
    popup.m_settingsButton = &settings.GetGameObject();
    return popup;
}

// The buttons are set before the base opens the dialog, so it never appears with a leftover
// selection of them. The text is looked up anew at every opening.
void PrivacyPopup::Display(Callback actionCallback) {
    if (auto* label = contentLabel.Get()) label->SetText(Localizer::String("lbl.gdpr.content"));
    PopupDesign::SetShown(m_closeButton, false);
    PopupDesign::SetShown(m_settingsButton, false);
    PopupDesign::SetShown(m_consentAgreeButton, true);
    PopupDesign::SetShown(m_consentDisagreeButton, true);
    ActionPopup::Display(std::move(actionCallback));
}

void PrivacyPopup::OnPointerClick(const Platform::UI::PointerEventData& eventData) {
    auto* label = contentLabel.Get();
    // The link serves only as a hit area: its own target is not read, so every link in the text
    // leads to the same policy address.
    if (!label || !label->FindLinkAt(eventData.position)) return;
    Appendix::PlayButtonFeedback();
    if (auto address = PrivacyPolicyAddress()) {
        Platform::Sdk::NativeBridge::Shared().OpenURL(*address);
    } else {
        Platform::Log::Warning("The privacy policy has no web address to open.");
    }
}

void PrivacyPopup::OnAcceptButtonDidClick() { StoreChoice(true); }

void PrivacyPopup::OnRefuseButtonDidClick() { StoreChoice(false); }

void PrivacyPopup::OnSettingsButtonDidClick() { Appendix::PlayButtonFeedback(); }

// Both consents are stored before OnActionButtonClicked, so whatever that call sets off already
// finds the answer in place.
void PrivacyPopup::StoreChoice(bool agreed) {
    Appendix::PlayButtonFeedback();
    const Privacy::Consent consent = agreed ? Privacy::Consent::Agree : Privacy::Consent::Disagree;
    Privacy::SetConsent(Privacy::ConsentType::Ads, consent, true);
    Privacy::SetConsent(Privacy::ConsentType::Analytics, consent, true);
    OnActionButtonClicked();
}

std::optional<std::string> PrivacyPopup::PrivacyPolicyAddress() {
    std::string remote = Korvane::Services::RemoteConfig::GetString(Appendix::RemoteConfigKeys::kPrivacyPolicyURL);
    if (IsWebAddress(remote)) return remote;
    if (IsWebAddress(BuildSettings::PrivacyPolicyURL)) return std::string(BuildSettings::PrivacyPolicyURL);
    return std::nullopt;
}

}  // namespace Vantle::UI

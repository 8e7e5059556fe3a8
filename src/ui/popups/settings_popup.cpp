/*
 * Builds the settings dialog and keeps its two switches in step with the stored settings. A click
 * on a switch toggles the setting and then reads it back from storage for the label. The privacy
 * and close buttons both end in ClosePopup, which runs the close callback and dismisses the popup.
 */
#include "ui/popups/settings_popup.h"

#include <utility>

#include "framework/localisation/localizer.h"
#include "framework/storage/cookies_storage.h"
#include "ui/popups/popup_design.h"
#include "ui/sound/button_feedback.h"
#include "ui/sound/sound_settings.h"

namespace Vantle::UI {

namespace {

using Korvane::Core::Localization::Localizer;
using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;

// Reads the stored value at each call, so a refresh must come after the toggle, not before it.
std::u16string SwitchText(const CookiesStorageKey& setting, std::string_view onKey, std::string_view offKey) {
    return Localizer::String(CookiesStorage::Instance()->GetBool(setting) ? onKey : offKey);
}

}  // namespace

SettingsPopup& SettingsPopup::Create(Platform::GameObject& canvas) {
    using namespace PopupDesign;
    Platform::GameObject& overlay = Overlay(canvas, "SettingsPopup");
    auto* popup = overlay.AddComponent<SettingsPopup>();
    popup->overlay = &overlay;
    Platform::GameObject& card = CardPanel(overlay, {440, 520});
    OneLine(TextLabel(card, "Title", 36, {0, 200}, {400, 60}, true)).SetText(Localizer::String("lbl.settings.title"));

    // The three upper buttons are 72 high and 90 apart, which leaves gaps of 18; the close button
    // ends 30 above the card's lower edge (260 - 190 - 40).
    auto& sounds = PushButton(card, "SoundsButton", Secondary, {0, 100}, {360, 72});
    sounds.onClick.Subscribe([popup] { popup->OnSoundsButtonDidClick(); });
    popup->soundsLabel = &LabelOf(sounds);
    auto& haptics = PushButton(card, "HapticsButton", Secondary, {0, 10}, {360, 72});
    haptics.onClick.Subscribe([popup] { popup->OnHapticsButtonDidClick(); });
    popup->hapticsLabel = &LabelOf(haptics);
    auto& privacy = PushButton(card, "PrivacyButton", Secondary, {0, -80}, {360, 72});
    privacy.onClick.Subscribe([popup] { popup->OnPrivacyButtonDidClick(); });
    LabelOf(privacy).SetText(Localizer::String("btn.settings.privacy"));
    auto& close = PushButton(card, "CloseButton", Primary, {0, -190}, {360, 80});
    close.onClick.Subscribe([popup] { popup->OnCloseDidClick(); });
    LabelOf(close).SetText(Localizer::String("btn.close"));
    return *popup;
}

// The switch labels get their first texts here rather than in Create, and later ones after each
// toggle.
void SettingsPopup::Awake() {
    RefreshHapticsButton();
    RefreshSoundsButton();
}

// The privacy callback is stored before the base opens the popup; the close callback becomes the
// base's action callback, which ClosePopup takes back.
void SettingsPopup::Display(Callback onCloseCallback, Callback onPrivacyCallback) {
    _onPrivacyCallback = std::move(onPrivacyCallback);
    ActionPopup::Display(std::move(onCloseCallback));
}

void SettingsPopup::RefreshHapticsButton() {
    if (auto* label = hapticsLabel.Get()) {
        label->SetText(SwitchText(CookiesStorageKey::HapticsEnabled, "lbl.settings.haptics.on", "lbl.settings.haptics.off"));
    }
}

void SettingsPopup::RefreshSoundsButton() {
    if (auto* label = soundsLabel.Get()) {
        label->SetText(SwitchText(CookiesStorageKey::SoundsEnabled, "lbl.settings.sounds.on", "lbl.settings.sounds.off"));
    }
}

void SettingsPopup::OnHapticsButtonDidClick() {
    Appendix::SoundSettings::ToggleHaptics();
    RefreshHapticsButton();
}

void SettingsPopup::OnSoundsButtonDidClick() {
    Appendix::SoundSettings::ToggleSounds();
    RefreshSoundsButton();
}

void SettingsPopup::OnPrivacyButtonDidClick() {
    Appendix::PlayButtonFeedback();
    // The member is emptied before the call, so the callback runs at most once per Display. It
    // runs before the close callback, while the popup has not yet been dismissed.
    if (Callback privacy = std::exchange(_onPrivacyCallback, nullptr)) privacy();
    ClosePopup();
}

void SettingsPopup::OnCloseDidClick() {
    Appendix::PlayButtonFeedback();
    ClosePopup();
}

void SettingsPopup::ClosePopup() {
    if (Callback close = TakeActionCallback()) close();
    // Drops a privacy callback that was not used, so that nothing it captured is kept after
    // closing.
    _onPrivacyCallback = nullptr;
    Dismiss();
}

}  // namespace Vantle::UI

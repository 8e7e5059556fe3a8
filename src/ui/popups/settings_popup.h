// The settings: the sound and haptics switches and the way to the privacy choices.
#pragma once

#include "platform/ui/label.h"
#include "ui/popups/action_popup.h"

namespace Vantle::UI {

class SettingsPopup : public ActionPopup {
public:
    // The texts of the two switch buttons (screen design).
    Platform::Ref<Platform::UI::Label> hapticsLabel;
    Platform::Ref<Platform::UI::Label> soundsLabel;

    // Builds the popup, hidden, under `canvas`.
    static SettingsPopup& Create(Platform::GameObject& canvas);

    // Keeps `onPrivacyCallback` for the privacy button; `onCloseCallback` runs when it closes.
    void Display(Callback onCloseCallback, Callback onPrivacyCallback);
    using ActionPopup::Display;

    // The switch labels from the stored settings.
    void RefreshHapticsButton();
    void RefreshSoundsButton();
    // Each flips its stored setting and applies it at once.
    void OnHapticsButtonDidClick();
    void OnSoundsButtonDidClick();
    // Runs the privacy callback, then closes.
    void OnPrivacyButtonDidClick();
    void OnCloseDidClick();
    // Runs the close callback once, then dismisses.
    void ClosePopup();

protected:
    void Awake() override;

private:
    Callback _onPrivacyCallback;
};

}  // namespace Vantle::UI

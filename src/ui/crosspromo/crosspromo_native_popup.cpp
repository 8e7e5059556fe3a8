/*
 * Builds and drives a popup that promotes one app, with a close button that appears only after a
 * delay. Create lays out the child objects first and then adds the component, whose Awake looks
 * the parts up by path and hides the popup. Show fills those parts, starts the icon load and the
 * close timer, and stores the app id that the call to action later passes to the service.
 */
#include "ui/crosspromo/crosspromo_native_popup.h"

#include "crosspromo/crosspromo.h"
#include "ui/crosspromo/promotion_parts.h"
#include "platform/ui/button.h"
#include "ui/popups/popup_design.h"
#include "ui/popups/promotion_icon.h"

namespace Tandrel::Crosspromo::UI {

namespace {

// Show starts the timer under this key and Hide cancels it by the same key, so both must keep
// using the constant.
constexpr char CloseTimer[] = "ShowCloseButton";

}  // namespace

CrosspromoNativePopup& CrosspromoNativePopup::Create(Platform::GameObject& canvas) {
    Platform::GameObject& root = Parts::BuildPopupRoot(canvas, "CrosspromoNativePopup", {480, 300});
    Platform::GameObject& content = *root.FindChild("Content");
    Parts::BuildAppRow(content, {460, 140});
    // The parts are found when the component is created, so it comes after them.
    auto* popup = root.AddComponent<CrosspromoNativePopup>();
    Parts::Find<Platform::UI::Button>(root, "Content/ButtonCTA")->onClick.Subscribe([popup] { popup->OnCTAClicked(); });
    Parts::Find<Platform::UI::Button>(root, "Content/ButtonClose")->onClick.Subscribe([popup] { popup->OnCloseClicked(); });
    return *popup;
}

void CrosspromoNativePopup::Awake() {
    const Platform::GameObject& root = GetGameObject();
    _labelTitle = Parts::Find<Platform::UI::Label>(root, "Content/Title");
    _labelDescription = Parts::Find<Platform::UI::Label>(root, "Content/Description");
    _labelCTA = Parts::ButtonLabel(root, "Content/ButtonCTA");
    _icon = Parts::Find<Platform::UI::Image>(root, "Content/Icon");
    _closeButton = root.FindChild("Content/ButtonClose");
    Hide();
}

void CrosspromoNativePopup::Show(const std::shared_ptr<CrosspromoApp>& app) {
    if (!app) return;
    _appId = app->Id;
    GetGameObject().SetActive(true);
    // The button may still be visible from an earlier showing, so it is hidden again before the
    // new delay starts.
    Vantle::UI::PopupDesign::SetShown(_closeButton, false);
    Parts::FillTexts(*app, _labelTitle.Get(), _labelDescription.Get(), _labelCTA.Get());
    StartCoroutine(Vantle::UI::LoadPromotionIcon(_icon, app->LocalIconPath));
    StartTimer(CloseTimer, _closeButtonAppearDelay, [this] { ShowCloseButton(); });
}

void CrosspromoNativePopup::Hide() {
    // With the delay of 3 seconds, a popup hidden after 2 and shown again at once could otherwise
    // get its close button 1 second into the new showing.
    CancelTimer(CloseTimer);
    GetGameObject().SetActive(false);
}

void CrosspromoNativePopup::ShowCloseButton() { Vantle::UI::PopupDesign::SetShown(_closeButton, true); }

bool CrosspromoNativePopup::IsCloseButtonShown() const { return Vantle::UI::PopupDesign::IsShown(_closeButton); }

void CrosspromoNativePopup::OnCloseClicked() { Hide(); }

void CrosspromoNativePopup::OnCTAClicked() { Crosspromo::Instance().InstallOrPlayNative(_appId); }

}  // namespace Tandrel::Crosspromo::UI

// The package's ready-made popup for one promoted app. The game opens none itself; it is here so
// that the package is complete.
#pragma once

#include <memory>
#include <string>

#include "crosspromo/crosspromo_app.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Tandrel::Crosspromo::UI {

class CrosspromoNativePopup : public Platform::Component {
public:
    // Seconds before the close button appears (screen design).
    double _closeButtonAppearDelay = 3;

    // Builds the popup, hidden, under `canvas`.
    static CrosspromoNativePopup& Create(Platform::GameObject& canvas);

    // Shows the app; its icon loads from the media cache. Nothing without an app.
    void Show(const std::shared_ptr<CrosspromoApp>& app);
    // Hides the popup; a close button not yet shown will not appear.
    void Hide();
    void ShowCloseButton();
    void OnCloseClicked();
    // Installs or opens the app; the popup stays open.
    void OnCTAClicked();

    bool IsShown() const { return GetGameObject().ActiveSelf(); }
    bool IsCloseButtonShown() const;

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::UI::Label> _labelTitle;
    Platform::Ref<Platform::UI::Label> _labelDescription;
    Platform::Ref<Platform::UI::Label> _labelCTA;
    Platform::Ref<Platform::GameObject> _closeButton;
    Platform::Ref<Platform::UI::Image> _icon;
    std::string _appId;
};

}  // namespace Tandrel::Crosspromo::UI

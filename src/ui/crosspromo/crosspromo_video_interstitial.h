// A full-screen video promotion that takes an interstitial's place. It stays until the player
// closes it (the close button appears after a delay) or presses the call to action.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "crosspromo/crosspromo_app.h"
#include "platform/render/render_picture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/media/video.h"

namespace Tandrel::Crosspromo::UI {

class CrosspromoVideoInterstitial : public Platform::Component {
public:
    // Seconds before the close button appears (screen design).
    double _closeButtonAppearDelay = 3;

    // Builds the screen, hidden, under `canvas`.
    static CrosspromoVideoInterstitial& Create(Platform::GameObject& canvas);

    // Plays the app's cached video full screen; the close button appears after the delay.
    // Nothing without an app.
    void Show(const std::shared_ptr<CrosspromoApp>& app);
    void ShowCloseButton();
    void OnCloseClicked();
    // Installs or opens the promoted app when the service is ready; closes in every case.
    void OnCTAClicked();
    // Stops the video, hides the screen and restarts the ad pacing clock.
    void Hide();

    bool IsShown() const { return GetGameObject().ActiveSelf(); }
    bool IsCloseButtonShown() const;
    const std::string& AppId() const { return _appId; }
    const Platform::VideoPlayer& Player() const { return *_videoPlayer.Get(); }

protected:
    void LateUpdate() override;

private:
    Platform::Ref<Platform::GameObject> _closeButton;
    Platform::Ref<Platform::UI::Image> _renderImage;
    Platform::Ref<Platform::VideoPlayer> _videoPlayer;
    Platform::Ref<Platform::UI::Label> _ctaLabel;
    std::string _appId;
    std::optional<Platform::Picture> _renderTexture;
};

}  // namespace Tandrel::Crosspromo::UI

// Free coins: for watching a rewarded video, or for installing a promoted app.
#pragma once

#include <cstdint>
#include <memory>

#include "crosspromo/crosspromo_app.h"
#include "platform/sequences/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "ui/popups/action_popup.h"
#include "ui/popups/promotion_icon.h"
#include "ui/popups/rewarded_video_events.h"

namespace Vantle::UI {

class FreeCoinsPopup : public ActionPopup {
public:
    // Screen design: the video button with its coin icon, spinner and reward text; the promoted
    // app's cell with its icon, coin icon, name, reward and description; the icon shown when the
    // app's own cannot be read.
    Platform::Ref<Platform::UI::Button> m_videoButton;
    Platform::Ref<Platform::GameObject> m_videoCoinIcon;
    Platform::Ref<Platform::UI::Image> m_videoLoader;
    Platform::Ref<Platform::UI::Label> m_videoRewardLabel;
    Platform::Ref<Platform::UI::Image> m_crosspromoIconImage;
    Platform::Ref<Platform::GameObject> m_crosspromoCell;
    Platform::Ref<Platform::GameObject> m_crosspromoCoinIcon;
    Platform::Ref<Platform::UI::Label> m_crosspromoNameLabel;
    Platform::Ref<Platform::UI::Label> m_crosspromoRewardLabel;
    Platform::Ref<Platform::UI::Label> m_crosspromoDescriptionLabel;
    Platform::UI::Sprite m_iconPlaceholder;

    // Builds the popup, hidden, under `canvas`.
    static FreeCoinsPopup& Create(Platform::GameObject& canvas);

    // Shows `reward` on the video button and sets up the promoted app, if one is offered.
    void Setup(std::int32_t reward);
    // Stops any wait for a video, then closes as every popup does.
    void Dismiss() override;
    void OnCloseButtonClicked();
    // Runs the callback (the game screen shows the video) when a video is ready, else waits.
    void OnRewardedVideoButtonClicked();
    // Installs or opens the promoted app; closes in every case.
    void OnCrosspromoButtonClicked();

    bool IsVideoLoading() const { return m_videoLoading; }
    const std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp>& PromotedApp() const { return m_crosspromoApp; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupPromotedApp();
    void ShowPromotedApp(const Tandrel::Crosspromo::CrosspromoApp& app);
    void OnRewardedVideoLoaded();
    void OnRewardedVideoFailedToLoad();
    void RunCallbackAndDismiss();
    void SetVideoLoading(bool loading);
    void ToggleLoader(bool loading);

    bool m_videoLoading = false;
    Platform::Tween m_loaderTween;
    std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp> m_crosspromoApp;
    RewardedVideoEvents _rewardedVideoEvents;
    DeferredIconLoad _iconLoad;
};

}  // namespace Vantle::UI

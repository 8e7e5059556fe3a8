// The once-a-day gift of coins, doubled when the player watches a rewarded video.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/sequences/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "ui/popups/action_popup.h"
#include "ui/popups/rewarded_video_events.h"

namespace Vantle::UI {

class DailyRewardPopup : public ActionPopup {
public:
    using RewardCallback = std::function<void(bool doubled)>;

    // Screen design: the double button's spinner, the text, the double button's background and
    // label, and its two pictures.
    Platform::Ref<Platform::UI::Image> loader;
    Platform::Ref<Platform::UI::Label> infoLabel;
    Platform::Ref<Platform::UI::Image> doubleButtonBackground;
    Platform::Ref<Platform::UI::Label> doubleButtonLabel;
    Platform::UI::Sprite normalBackground;
    Platform::UI::Sprite loadingBackground;

    // Builds the popup, hidden, under `canvas`.
    static DailyRewardPopup& Create(Platform::GameObject& canvas);

    // Whether today's gift is due: not on the very first day (which is stored now), not while the
    // clock is at or before the last gift, and otherwise when the calendar date has changed.
    static bool CanDisplayDailyRewardPopup();

    // Keeps the reward and shows it, with the offer to double it.
    void Setup(std::int32_t reward);
    // Shows the popup; `rewardCallback(doubled)` runs once when the gift is claimed.
    void Display(RewardCallback rewardCallback);
    using ActionPopup::Display;
    void OnClaimButtonDidClick();
    // Doubles through a rewarded video: at once when one is ready, else after it has loaded.
    void OnDoubleButtonDidClick();

    bool IsWaitingRewardedVideo() const { return _waitingRewardedVideoLoading; }
    std::int32_t LoadingRetries() const { return _loadingRetries; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedVideoLoaded();
    void OnRewardedVideoFailedToLoad();
    // Stores today as the last gift, credits the reward, runs the callback once and dismisses.
    void ClaimReward(bool doubled);
    void ToggleDoubleLoading(bool loading);

    std::int32_t _reward = 0;
    Platform::Tween _loaderTween;
    RewardCallback _rewardCallback;
    bool _waitingRewardedVideoLoading = false;
    std::int32_t _loadingRetries = 0;
    RewardedVideoEvents _rewardedVideoEvents;
};

}  // namespace Vantle::UI

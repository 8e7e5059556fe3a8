// The sixteen events of an ad engine, which the facade raises again under the same names. No
// event names the placement that raised it; failures carry the engine's error text.
#pragma once

#include <string>

#include "ads/reward.h"
#include "framework/util/callback_list.h"

namespace Tandrel::Advertise {

struct AdEvents {
    using Event = Korvane::Core::Events::CallbackList<>;
    using ErrorEvent = Korvane::Core::Events::CallbackList<const std::string& /*error*/>;
    using RewardEvent = Korvane::Core::Events::CallbackList<const Reward&>;

    Event OnBannerAdLoaded;
    ErrorEvent OnBannerAdFailedToLoad;
    Event OnBannerAdOpening;
    Event OnBannerAdClosed;
    Event OnBannerAdLeavingApplication;

    Event OnInterstitialAdLoaded;
    ErrorEvent OnInterstitialAdFailedToLoad;
    Event OnInterstitialAdOpening;
    Event OnInterstitialAdClosed;
    Event OnInterstitialAdLeavingApplication;

    Event OnRewardedAdLoaded;
    ErrorEvent OnRewardedAdFailedToLoad;
    ErrorEvent OnRewardedAdFailedToShow;
    Event OnRewardedAdOpening;
    RewardEvent OnRewardedAdUserRewarded;
    Event OnRewardedAdClosed;
};

}  // namespace Tandrel::Advertise

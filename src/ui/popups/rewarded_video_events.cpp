/*
 * Connects a pair of callbacks to the ads facade's load events and keeps the subscription ids so
 * they can be removed again.
 */
#include "ui/popups/rewarded_video_events.h"

#include <string>
#include <utility>

#include "ads/ads.h"
#include "ads/ads_helper.h"
#include "game/data/constants.h"

namespace Vantle::UI {

void RewardedVideoEvents::Subscribe(std::function<void()> onLoaded, std::function<void()> onFailedToLoad) {
    Unsubscribe();
    auto& ads = Tandrel::Advertise::Ads::Instance();
    _loaded = ads.OnRewardedAdLoaded.Subscribe(std::move(onLoaded));
    // The error text is dropped. The callback is called unchecked, so it must not be empty.
    _failed = ads.OnRewardedAdFailedToLoad.Subscribe([failed = std::move(onFailedToLoad)](const std::string&) { failed(); });
}

void RewardedVideoEvents::Unsubscribe() {
    // Without a subscription the facade is not touched, not even from the destructor.
    if (!_loaded && !_failed) return;
    auto& ads = Tandrel::Advertise::Ads::Instance();
    // The exchange clears the stored id, so a repeated call does nothing.
    if (_loaded) ads.OnRewardedAdLoaded.Unsubscribe(*std::exchange(_loaded, std::nullopt));
    if (_failed) ads.OnRewardedAdFailedToLoad.Unsubscribe(*std::exchange(_failed, std::nullopt));
}

bool RewardedVideoEvents::CanShowNow() {
    return Appendix::AdsHelper::CanShowRewardedVideo(Appendix::Constants::MediationRVFreeCoinsID);
}

void RewardedVideoEvents::Request() { Appendix::AdsHelper::RequestRewardedVideo(Appendix::Constants::MediationRVFreeCoinsID); }

}  // namespace Vantle::UI

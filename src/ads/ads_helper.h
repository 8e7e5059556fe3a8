// The game's own rules for ads: it creates and starts the ad engine at start-up, decides when an
// interstitial may be shown, lets a cross-promotion video take an interstitial's place when it
// pays better, runs the rewarded-video calls of the screens, keeps the engine's consent in step
// with the player's choice, and forwards every paid impression to attribution and analytics.
// All ad traffic goes through the facade; only the expected revenue of loaded interstitials and
// the paid-revenue reports are heard from the ad-mediation SDK directly. Main thread only; the
// state lives in memory for one run of the app.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/interstitial_video_promotion.h"
#include "platform/sdk/ad_mediation_sdk.h"
#include "services/consent/privacy.h"

namespace Vantle::Appendix {

class AdsHelper {
public:
    AdsHelper() = delete;

    // Called once by the start-up flow: creates and starts the engine and subscribes the
    // handlers below. When the engine has started: the consent is applied again,
    // `onComplete(initialized)` runs, then the interstitial and the rewarded video are requested.
    static void InitializeAds(std::function<void(bool initialized)> onComplete);
    // Starts the last-seen clock if it has not started, then loads the interstitial, reloaded
    // after each close.
    static void RequestInterstitialBetweenGames();
    // Loads a rewarded video for the ad unit, reloaded after each close.
    static void RequestRewardedVideo(std::string_view adUnitID);

    // Normal mode: from "first_interstitial_level" on, every "games_between_interstitials"
    // finished levels (a value of 0 or less counts as 1: every level). Aggressive mode: from
    // "first_interstitial_level" on, once "agressive_interstitial_time_threshold" seconds have
    // passed since the last ad.
    static bool CanShowInterstitial();
    // Asks for the interstitial when `force` or the rule allows; true when it was asked for
    // (whether or not one was loaded).
    static bool ShowInterstitialIfNeeded(bool force);
    // The same gate; a cross-promotion video that pays better than the loaded interstitial is
    // shown in its place.
    static bool ShowInterstitialOrCrosspromoIfNeeded(bool force);
    // The player has just finished seeing a full-screen ad of another kind.
    static void MarkLastSeenAdTimestamp();
    // From the 10th finished level on.
    static bool CanShowCheatInterstitial();
    static bool ShowCheatInterstitialIfNeeded(bool force);
    static bool CanShowRewardedVideo(std::string_view adUnitID);
    // Shows the rewarded video and at once asks for the next one; the reward arrives through
    // Ads::OnRewardedAdUserRewarded.
    static void ShowRewardedVideo(std::string_view adUnitID);

    // The promotion that may replace interstitials; none (the default) shows interstitials only.
    static void SetInterstitialVideoPromotion(std::shared_ptr<IInterstitialVideoPromotion> promotion);

    // Handlers.
    static void OnInterstitialAdClosed();
    // Only an ads-consent update reaches the engine, with the stored consent read again.
    static void OnConsentUpdated(Privacy::ConsentType consentType, Privacy::Consent consent);
    static void OnInterstitialAdLoaded(const std::string& adUnitId, const Platform::Sdk::AdInfo& adInfo);
    static void OnInterstitialAdLoadFailed(const std::string& adUnitId, const Platform::Sdk::AdErrorInfo& errorInfo);
    // Attribution gets the impression as it is; analytics gets "ad_impression", its revenue 0
    // when not a finite number of zero or more.
    static void OnAdRevenuePaidEvent(const std::string& adUnitId, const Platform::Sdk::AdInfo& adInfo);

    // Unix time at which the player last finished seeing a full-screen ad; 0 when not yet.
    static double LastSeenAdTimestamp() { return _lastSeenAdTimestamp; }
    // eCPM (USD) of the interstitial loaded now; 0 when none is known.
    static float LastInterstitialEcpm() { return m_lastInterEcpm; }

private:
    static void ShowInterstitial();
    static void OnAdsStarted(bool initialized, const std::function<void(bool)>& onComplete);

    static inline double _lastSeenAdTimestamp = 0.0;
    static inline float m_lastInterEcpm = 0.0f;
    static inline std::shared_ptr<IInterstitialVideoPromotion> _videoPromotion;
};

}  // namespace Vantle::Appendix

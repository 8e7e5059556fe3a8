/*
 * Decides when full-screen ads are asked for, around one clock and one eCPM figure kept in memory.
 * Start-up hands an engine to the facade and hooks the handlers; once the engine reports, consent
 * is applied again and the first ads are requested. Unless forced, a show call must pass a rule
 * based on finished games or on the time since the last ad. A loaded interstitial sets the eCPM a
 * promotion video is measured against; a close or a failed load resets it, and a close also
 * restarts the clock. Paid impressions take a separate path to attribution and analytics.
 */
#include "ads/ads_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "ads/ads.h"
#include "ads/mediation/mediation_ad_engine.h"
#include "framework/storage/statistics_storage.h"
#include "game/data/constants.h"
#include "rules/toolkit.h"
#include "platform/base/log.h"
#include "platform/sdk/analytics_sdk.h"
#include "services/analytics/analytics.h"
#include "services/analytics/attribution_manager.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"

namespace Vantle::Appendix {

namespace {

using Korvane::Core::Storage::StatisticsStorage;
using Korvane::Core::Storage::StatisticsStorageKey;
using Korvane::Services::RemoteConfig;
using Platform::Sdk::AdInfo;
using Platform::Sdk::AdMediationSdk;
using Tandrel::Advertise::Ads;

// The facade speaks the same consent numbers as the game.
Tandrel::Advertise::Consent RawAdsConsent() {
    // The cast goes by number, so 2 becomes Agree; a number changed in only one of the two enums
    // would still compile and give the wrong consent.
    return static_cast<Tandrel::Advertise::Consent>(static_cast<std::int32_t>(Privacy::GetRawAdsConsent()));
}

std::int32_t CountGame() {
    StatisticsStorage* statistics = StatisticsStorage::Instance();
    // Without a statistics store the count is 0, as for a player who has finished no game.
    return statistics ? statistics->GetInt(StatisticsStorageKey::CountGame) : 0;
}

double Now() { return Toolkit::CurrentUnixTimestamp(); }

Ombrel::Quorvi::Services::AdImpression ToImpression(const AdInfo& adInfo) {
    Ombrel::Quorvi::Services::AdImpression impression;
    impression.revenue = adInfo.revenue;
    impression.format = adInfo.adFormat;
    impression.adUnitIdentifier = adInfo.adUnitIdentifier;
    impression.creativeIdentifier = adInfo.creativeIdentifier;
    impression.dspName = adInfo.dspName;
    impression.networkName = adInfo.networkName;
    impression.networkPlacement = adInfo.networkPlacement;
    impression.placement = adInfo.placement;
    impression.revenuePrecision = adInfo.revenuePrecision;
    return impression;
}

}  // namespace

void AdsHelper::InitializeAds(std::function<void(bool initialized)> onComplete) {
    auto engine = std::make_shared<Tandrel::Advertise::Mediation::MediationAdEngine>(Constants::MediationSDKKey);
    const Tandrel::Advertise::Consent consent = RawAdsConsent();
    Ads::Instance().Initialize(engine, consent, std::nullopt,
                               [onComplete = std::move(onComplete)](bool initialized) {
                                   OnAdsStarted(initialized, onComplete);
                               });
    Ads::Instance().OnInterstitialAdClosed.Subscribe(&AdsHelper::OnInterstitialAdClosed);
    Privacy::OnConsentUpdated.Subscribe(&AdsHelper::OnConsentUpdated);

    AdMediationSdk& sdk = AdMediationSdk::Shared();
    auto& callbacks = sdk.Callbacks();
    // The loop holds pointers so that the handler is added to the SDK's own lists and not to
    // copies.
    for (auto* format : {&callbacks.MRec, &callbacks.Banner, &callbacks.Rewarded, &callbacks.Interstitial,
                         &callbacks.RewardedInterstitial}) {
        format->OnAdRevenuePaid.Subscribe(&AdsHelper::OnAdRevenuePaidEvent);
    }
    callbacks.Interstitial.OnAdLoaded.Subscribe(&AdsHelper::OnInterstitialAdLoaded);
    callbacks.Interstitial.OnAdLoadFailed.Subscribe(&AdsHelper::OnInterstitialAdLoadFailed);
    // The analytics user properties carry the country the ads are served for.
    Korvane::Services::Analytics::AdMediationCountryCode = []() -> std::optional<std::string> {
        AdMediationSdk& mediation = AdMediationSdk::Shared();
        // This is tested at each call, so the answer turns from none into a country once the SDK
        // has initialised.
        if (!mediation.IsInitialized()) return std::nullopt;
        return mediation.CountryCode();
    };
}

void AdsHelper::OnAdsStarted(bool initialized, const std::function<void(bool)>& onComplete) {
    // The player may have chosen while the engine was starting, so consent is read afresh and not
    // taken from the value passed to Initialize.
    Ads::Instance().RefreshConsent(RawAdsConsent());
    if (onComplete) onComplete(initialized);
    // After a failed start the facade drops both requests, but the last-seen clock still starts
    // here.
    RequestInterstitialBetweenGames();
    RequestRewardedVideo(Constants::MediationRVFreeCoinsID);
}

void AdsHelper::RequestInterstitialBetweenGames() {
    // Zero means "not started". Left at zero, the aggressive rule would compare the present Unix
    // time with the bare threshold and allow an ad at once. Later requests leave a running clock
    // alone.
    if (_lastSeenAdTimestamp == 0.0) _lastSeenAdTimestamp = Now();
    Ads::Instance().RequestInterstitial(std::string(Constants::MediationInterstitialID), true, {});
}

void AdsHelper::RequestRewardedVideo(std::string_view adUnitID) {
    Ads::Instance().RequestRewardedAd(std::string(adUnitID), true, {});
}

bool AdsHelper::CanShowInterstitial() {
    const std::int32_t levels = CountGame();
    const std::int32_t firstLevel = RemoteConfig::GetInt(RemoteConfigKeys::kFirstInterstitialLevel);
    if (!RemoteConfig::GetBoolean(RemoteConfigKeys::kAgreesiveInterstitialMode)) {
        // No spacing below one level: 0 or less shows at every finished level, never divides by 0.
        const std::int32_t spacing = std::max(1, RemoteConfig::GetInt(RemoteConfigKeys::kGamesBetweenInterstitials));
        // Multiples are counted from zero, not from the first level: with a first level of 5 and a
        // spacing of 3, ads come at 6, 9 and 12, and not at 5.
        return levels >= firstLevel && levels % spacing == 0;
    }
    if (levels < firstLevel) return false;
    const auto threshold = static_cast<double>(RemoteConfig::GetLong(RemoteConfigKeys::kAgressiveInterstitialTimeThreshold));
    // With the last ad seen at 1000 and a threshold of 90, the answer is true from 1090 on, that
    // second included.
    return Now() >= _lastSeenAdTimestamp + threshold;
}

bool AdsHelper::ShowInterstitialIfNeeded(bool force) {
    // `force` skips only this rule. The facade still needs a started engine, and the engine a
    // loaded ad.
    if (!force && !CanShowInterstitial()) return false;
    ShowInterstitial();
    return true;
}

bool AdsHelper::ShowInterstitialOrCrosspromoIfNeeded(bool force) {
    if (!force && !CanShowInterstitial()) return false;
    // TakeVideo must come last because it counts the promotion as displayed; it may run only when
    // a video can be offered. If the loaded interstitial has an eCPM of 4, a promotion at 5 is
    // taken and one at 3 is not.
    const bool hasEntry = _videoPromotion && _videoPromotion->VideoAvailable() && _videoPromotion->TakeVideo(m_lastInterEcpm);
    if (!hasEntry) {
        ShowInterstitial();
        return true;
    }
    // The promotion is already taken at this point; without a screen to show it, the interstitial
    // fills the slot instead.
    if (!_videoPromotion->ShowTakenVideo()) {
        Platform::Log::Error("No video prefab found");
        ShowInterstitial();
    }
    return true;
}

void AdsHelper::ShowInterstitial() { Ads::Instance().ShowInterstitial(std::string(Constants::MediationInterstitialID), ""); }

void AdsHelper::MarkLastSeenAdTimestamp() { _lastSeenAdTimestamp = Now(); }

bool AdsHelper::CanShowCheatInterstitial() { return CountGame() > 9; }

bool AdsHelper::ShowCheatInterstitialIfNeeded(bool force) {
    if (!force && !CanShowCheatInterstitial()) return false;
    ShowInterstitial();
    return true;
}

bool AdsHelper::CanShowRewardedVideo(std::string_view adUnitID) {
    return Ads::Instance().IsRewardedAdReady(std::string(adUnitID));
}

void AdsHelper::ShowRewardedVideo(std::string_view adUnitID) {
    Ads::Instance().ShowRewardedAd(std::string(adUnitID), "");
    // If no video was ready, the engine ignored the show call and this request starts a load. It
    // also keeps the ad unit marked for reloading after its next close.
    RequestRewardedVideo(adUnitID);
}

void AdsHelper::SetInterstitialVideoPromotion(std::shared_ptr<IInterstitialVideoPromotion> promotion) {
    _videoPromotion = std::move(promotion);
}

void AdsHelper::OnInterstitialAdClosed() {
    // The clock runs from the close, so time spent watching the ad does not count towards the
    // threshold.
    _lastSeenAdTimestamp = Now();
    // The engine raises the close before it reloads, so this reset does not wipe the figure of the
    // next interstitial.
    m_lastInterEcpm = 0.0f;
}

void AdsHelper::OnConsentUpdated(Privacy::ConsentType consentType, Privacy::Consent /*consent*/) {
    if (consentType == Privacy::ConsentType::Ads) Ads::Instance().RefreshConsent(RawAdsConsent());
}

void AdsHelper::OnInterstitialAdLoaded(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    // A revenue that no float holds (not a number, infinite, out of range) tells no eCPM.
    const bool fitsFloat = std::isfinite(adInfo.revenue) &&
                           std::abs(adInfo.revenue) <= static_cast<double>(std::numeric_limits<float>::max()) / 1000.0;
    // Revenue is for one impression and eCPM for a thousand: 0.0125 gives 12.5. The limit above is
    // divided by 1000 so that the product, and not only the cast, fits a float.
    m_lastInterEcpm = fitsFloat ? static_cast<float>(adInfo.revenue) * 1000.0f : 0.0f;
}

void AdsHelper::OnInterstitialAdLoadFailed(const std::string& /*adUnitId*/,
                                           const Platform::Sdk::AdErrorInfo& /*errorInfo*/) {
    // With no interstitial to compare against, a promotion needs only an eCPM above 0.
    m_lastInterEcpm = 0.0f;
}

void AdsHelper::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const AdInfo& adInfo) {
    Ombrel::Quorvi::Services::AttributionManager::TrackAdRevenue(ToImpression(adInfo));
    const double value = std::isfinite(adInfo.revenue) && adInfo.revenue >= 0.0 ? adInfo.revenue : 0.0;
    Platform::Sdk::AnalyticsSdk::Shared().LogEvent(
        "ad_impression", {{"ad_platform", std::string(AdMediationSdk::PlatformName)},
                          {"ad_source", adInfo.networkName},
                          {"ad_unit_name", adInfo.adUnitIdentifier},
                          {"ad_format", adInfo.adFormat},
                          {"value", value},
                          {"currency", std::string("USD")}});
}

}  // namespace Vantle::Appendix

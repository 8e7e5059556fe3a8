// The only door through which the game asks for ads. It owns one engine, gates every request on
// that engine having started, and raises the engine's events again under the same names, so that
// screens and the ad rules subscribe here and never to an engine.
//
// Initialize runs once per process; the engine is kept until the process ends. Everything runs on
// the main thread; the facade raises no error and writes no log: a request it may not forward is
// dropped, neither queued nor reported.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_engine.h"

namespace Tandrel::Advertise {

class Ads : public AdEvents {
public:
    // The process's facade, created on first use.
    static Ads& Instance();

    // A facade of its own (tests); the game uses Instance().
    Ads();
    ~Ads();
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    // Registers the engine, then starts it (a null engine is ignored); when it reports, records
    // whether it is ready and only then calls `onComplete(ready)`, so that the caller may request
    // ads from inside it.
    void Initialize(std::shared_ptr<IAdEngine> engine, Consent consent, const std::optional<AdOptions>& options,
                    std::function<void(bool ready)> onComplete);
    // Attaches the sixteen relays to the engine's events, then keeps the engine.
    void RegisterEngine(std::shared_ptr<IAdEngine> engine);

    // Forwarded whenever an engine is registered, started or not.
    void RefreshConsent(Consent consent);
    // False until the engine has started successfully; then the engine's answer.
    bool IsEngineAvailable(PlacementType type) const;

    // Each is forwarded only while IsEngineAvailable holds for its kind of ad.
    void RequestInterstitial(const std::string& placementID, bool autocache, const std::vector<std::string>& keywords);
    void ShowInterstitial(const std::string& placementID, const std::string& placementName);
    void ClearInterstitial(const std::string& placementID);
    void RequestRewardedAd(const std::string& placementID, bool autocache, const std::vector<std::string>& keywords);
    // False while the engine may not serve rewarded ads.
    bool IsRewardedAdReady(const std::string& placementID) const;
    void ShowRewardedAd(const std::string& placementID, const std::string& placementName);

private:
    using SubscriptionId = Korvane::Core::Events::SubscriptionId;

    void OnEngineBannerAdLoaded() { OnBannerAdLoaded.Invoke(); }
    void OnEngineBannerAdFailedToLoad(const std::string& error) { OnBannerAdFailedToLoad.Invoke(error); }
    void OnEngineBannerAdOpening() { OnBannerAdOpening.Invoke(); }
    void OnEngineBannerAdClosed() { OnBannerAdClosed.Invoke(); }
    void OnEngineBannerAdLeavingApplication() { OnBannerAdLeavingApplication.Invoke(); }
    void OnEngineInterstitialAdLoaded() { OnInterstitialAdLoaded.Invoke(); }
    void OnEngineInterstitialAdFailedToLoad(const std::string& error) { OnInterstitialAdFailedToLoad.Invoke(error); }
    void OnEngineInterstitialAdOpening() { OnInterstitialAdOpening.Invoke(); }
    void OnEngineInterstitialAdClosed() { OnInterstitialAdClosed.Invoke(); }
    void OnEngineInterstitialAdLeavingApplication() { OnInterstitialAdLeavingApplication.Invoke(); }
    void OnEngineRewardedAdLoaded() { OnRewardedAdLoaded.Invoke(); }
    void OnEngineRewardedAdFailedToLoad(const std::string& error) { OnRewardedAdFailedToLoad.Invoke(error); }
    void OnEngineRewardedAdFailedToShow(const std::string& error) { OnRewardedAdFailedToShow.Invoke(error); }
    void OnEngineRewardedAdOpening() { OnRewardedAdOpening.Invoke(); }
    void OnEngineRewardedAdUserRewarded(const Reward& reward) { OnRewardedAdUserRewarded.Invoke(reward); }
    void OnEngineRewardedAdClosed() { OnRewardedAdClosed.Invoke(); }

    // The relays' subscriptions, so that a facade that goes away first leaves no callback behind.
    void DetachRelays();

    std::shared_ptr<IAdEngine> _engine;
    bool _initialized = false;
    std::vector<std::function<void()>> _relayDetachers;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Tandrel::Advertise

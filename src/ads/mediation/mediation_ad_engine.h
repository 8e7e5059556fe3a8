// The ad engine over the ad-mediation SDK: it turns the SDK's callbacks into the engine events,
// loads the next ad of an auto-cached placement after each close, maps the player's consent onto
// the SDK's consent flag, applies the global options once the SDK has started, and lets network
// customizers take part in start, consent and each load. It never retries on a timer.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_engine.h"
#include "ads/mediation/mediation_network_customizer.h"
#include "platform/sdk/ad_mediation_sdk.h"

namespace Tandrel::Advertise::Mediation {

class MediationAdEngine : public IAdEngine {
public:
    // Option keys of StartEngine, applied in this order; an absent key leaves the SDK's setting.
    static constexpr std::string_view OptionTagForUnderAgeOfConsent = "tagForUnderAgeOfConsent";  // bool
    static constexpr std::string_view OptionTagForCCPADoNotSell = "tagForCCPADoNotSell";          // bool
    static constexpr std::string_view OptionTestDeviceIDs = "testDeviceIDs";  // std::vector<std::string>
    static constexpr std::string_view OptionApplicationMute = "applicationMute";                  // bool
    static constexpr std::string_view OptionShowMediationDebugger = "showMediationDebugger";      // bool, acts when true

    using Customizers = std::vector<std::shared_ptr<IMediationNetworkCustomizer>>;

    // Hands `sdkKey` (a secret: never logged) to the SDK at once.
    explicit MediationAdEngine(std::string_view sdkKey, Customizers customizers = {},
                               Platform::Sdk::AdMediationSdk& sdk = Platform::Sdk::AdMediationSdk::Shared());

    // Throws std::invalid_argument, before anything starts, when an option listed above holds a
    // value of another type.
    void StartEngine(Consent consent, const std::optional<AdOptions>& options,
                     std::function<void(bool ready)> onReady) override;
    // Whether the SDK has started, whatever the type.
    bool IsEngineAvailable(PlacementType type) const override;
    // Agree and Disagree set the SDK's consent flag, Unknown leaves it; every customizer hears it.
    void RefreshConsent(Consent consent) override;
    AdEvents& Events() override { return _events; }

    void RequestInterstitial(const std::string& placementID, bool autocache,
                             const std::vector<std::string>& keywords) override;
    // Shows only when the SDK has an interstitial ready for the placement.
    void ShowInterstitial(const std::string& placementID, const std::string& placementName) override;
    // Leaves the SDK alone: a load in flight goes on and a loaded ad stays available.
    void ClearInterstitial(const std::string& placementID) override;
    void RequestRewardedAd(const std::string& placementID, bool autocache,
                           const std::vector<std::string>& keywords) override;
    bool IsRewardedAdReady(const std::string& placementID) const override;
    // Shows only when the SDK has a rewarded ad ready for the placement.
    void ShowRewardedAd(const std::string& placementID, const std::string& placementName) override;

    bool IsInterstitialReady(const std::string& placementID) const;
    void ClearRewardedAd(const std::string& placementID);

private:
    enum class Kind { Interstitial, Rewarded };

    void SubscribeToSdk();
    void OnSdkInitialized();
    void ApplyGlobalOptions();
    void Request(Kind kind, const std::string& placementID, bool autocache);
    bool IsReady(Kind kind, const std::string& placementID) const;
    void OnAdHidden(Kind kind, const std::string& placementID);

    Platform::Sdk::AdMediationSdk& _sdk;
    bool _engineReady = false;
    bool _subscribed = false;
    std::function<void(bool)> _startCompletion;
    Consent _consent = Consent::Unknown;
    std::optional<AdOptions> _options;
    std::set<std::string> _autocachedPlacementIDs;
    Customizers _customizers;
    AdEvents _events;
    // The SDK may outlive the engine: its callbacks check this first.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Tandrel::Advertise::Mediation

// An ad engine: the back end the facade drives. It starts once, answers whether it can serve a
// kind of ad, follows the player's consent, loads and shows interstitials and rewarded ads by
// placement (the ad unit identifiers of the mediation service), and raises the sixteen events.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_events.h"
#include "ads/consent.h"
#include "ads/placement_type.h"

namespace Tandrel::Advertise {

// Engine options by key; what each key means and which value type it takes is the engine's.
using AdOptions = std::map<std::string, std::any>;

class IAdEngine {
public:
    virtual ~IAdEngine() = default;

    // Stores consent and options and starts the back end; `onReady(true)` runs once, when ads can
    // be served.
    virtual void StartEngine(Consent consent, const std::optional<AdOptions>& options,
                             std::function<void(bool ready)> onReady) = 0;
    // Whether the engine can serve this kind of ad now.
    virtual bool IsEngineAvailable(PlacementType type) const = 0;
    virtual void RefreshConsent(Consent consent) = 0;

    // Subscribe and unsubscribe through the event lists.
    virtual AdEvents& Events() = 0;

    // Loads an interstitial; with `autocache` the engine loads the next one by itself after each
    // close. `keywords` may be empty and may be ignored.
    virtual void RequestInterstitial(const std::string& placementID, bool autocache,
                                     const std::vector<std::string>& keywords) = 0;
    // Shows the loaded interstitial, passing `placementName` (may be empty) to the back end.
    virtual void ShowInterstitial(const std::string& placementID, const std::string& placementName) = 0;
    virtual void ClearInterstitial(const std::string& placementID) = 0;

    virtual void RequestRewardedAd(const std::string& placementID, bool autocache,
                                   const std::vector<std::string>& keywords) = 0;
    virtual bool IsRewardedAdReady(const std::string& placementID) const = 0;
    virtual void ShowRewardedAd(const std::string& placementID, const std::string& placementName) = 0;
};

}  // namespace Tandrel::Advertise

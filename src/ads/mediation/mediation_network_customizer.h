// A hook for one ad network behind the mediation SDK: it takes part in the engine's start, in
// every consent refresh and in each load.
#pragma once

#include <optional>
#include <string>

#include "ads/ad_engine.h"
#include "ads/consent.h"

namespace Tandrel::Advertise::Mediation {

class IMediationNetworkCustomizer {
public:
    virtual ~IMediationNetworkCustomizer() = default;

    // Once, after the SDK has started.
    virtual void InitializeNetwork() = 0;
    // At every consent refresh, Unknown included.
    virtual void RefreshConsent(Consent consent) = 0;
    // Once, after the SDK has started, with the options the engine was started with.
    virtual void HandleOptions(const std::optional<AdOptions>& options) = 0;
    // Before every interstitial or rewarded load.
    virtual void CustomizeRequest(const std::string& placementID) = 0;
};

}  // namespace Tandrel::Advertise::Mediation

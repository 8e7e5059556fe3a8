// Brings up the social SDK when first taken and again on every return to the foreground, and
// applies the analytics consent to it (advertiser identifier, limited data use).
#pragma once

#include "framework/util/singleton.h"

namespace Korvane::Services {

class SocialSdkManager final : public Core::Utilities::Singleton<SocialSdkManager> {
public:
    // Nothing: taking the instance creates it, which activates the SDK.
    void Warmup() {}
    // Initialises the SDK, or refreshes its consent when it already is.
    void Activate();

    // Advertiser-identifier collection on unless the analytics consent is Disagree, then the
    // data-processing options.
    static void RefreshConsent();
    // "LDU" (country 0, state 0) for the SDK and its ad-network SDK when the analytics consent
    // is Disagree; no option otherwise.
    static void RefreshDataProcessingOptions();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Korvane::Services

/*
 * Starts the social SDK and passes the stored analytics consent on to it. Awake and each return
 * from a pause lead to Activate, which applies the consent at once when the SDK is already running
 * and otherwise starts it, leaving OnInitComplete to apply the consent. The consent is read from
 * Privacy anew each time, so no copy here can go stale.
 */
#include "services/analytics/social_sdk_manager.h"

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/sdk/social_sdk.h"
#include "services/consent/privacy.h"

namespace Korvane::Services {

namespace {

using Platform::Sdk::SocialSdk;
using Vantle::Appendix::Privacy;

bool AnalyticsRefused() { return Privacy::GetConsent(Privacy::ConsentType::Analytics) == Privacy::Consent::Disagree; }

void OnInitComplete() {
    // Completion alone is not taken as success; after a failure the next Activate calls Init
    // again.
    if (SocialSdk::Shared().IsInitialized()) {
        SocialSdkManager::RefreshConsent();
    } else {
        Platform::Log::Info("Failed to initialize the social SDK");
    }
}

// The SDK's own interface covers the game: the game stands still until it is shown again.
void OnHideGame(bool isGameShown) {
    // The flag is true when the game is visible, despite the function's name: false gives scale
    // 0.0, true gives 1.0.
    if (Platform::Engine* engine = Platform::Engine::CurrentOrNull()) engine->SetTimeScale(isGameShown ? 1.0 : 0.0);
}

}  // namespace

void SocialSdkManager::Awake() { Activate(); }

void SocialSdkManager::OnApplicationPause(bool paused) {
    if (!paused) Activate();
}

void SocialSdkManager::Activate() {
    SocialSdk& sdk = SocialSdk::Shared();
    if (sdk.IsInitialized()) {
        RefreshConsent();
        return;
    }
    sdk.Init(&OnInitComplete, &OnHideGame);
}

void SocialSdkManager::RefreshConsent() {
    SocialSdk::Shared().SetAdvertiserIdCollectionEnabled(!AnalyticsRefused());
    RefreshDataProcessingOptions();
}

void SocialSdkManager::RefreshDataProcessingOptions() {
    Platform::Sdk::DataProcessingOptions options;
    if (AnalyticsRefused()) options.options = {"LDU"};
    SocialSdk& sdk = SocialSdk::Shared();
    // The options are sent even when empty, so a change from Disagree to Agree is passed on too.
    sdk.SetDataProcessingOptions(options);
    sdk.SetAdNetworkDataProcessingOptions(options);
}

}  // namespace Korvane::Services

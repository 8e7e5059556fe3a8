// Brings up the analytics suite (analytics, remote configuration, push messaging): checks its
// dependencies, then initialises analytics and remote configuration, fetches the remote values
// and registers for push messages. Lives for the whole run.
#pragma once

#include <chrono>

#include "framework/util/callback_list.h"
#include "framework/util/singleton.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/remote_config_sdk.h"
#include "services/consent/privacy.h"

namespace Korvane::Services {

class AnalyticsSdkManager final : public Core::Utilities::Singleton<AnalyticsSdkManager> {
public:
    // How long a fetched remote configuration may be reused.
    static constexpr std::chrono::minutes RemoteConfigFetchCacheExpiration{60};

    // Raised once the suite is ready, after the user properties and before the first fetch: the
    // app's own start-up (cross-promotion) hooks in here.
    static inline Core::Events::CallbackList<> OnSdkInitialized;

    // Keeps the defaults for remote configuration and starts the dependency check, whose result
    // arrives in a later frame.
    void Warmup(const Platform::Sdk::ConfigDefaults& defaultsRemoteConfig);
    // True once the check succeeded and analytics and remote configuration are initialised.
    bool IsSdkInitialized() const { return _isSdkInitialized; }
    Platform::Sdk::DependencyStatus DependencyStatus() const { return _dependencyStatus; }

    // Applies an analytics-consent change to collection; other types are ignored.
    static void OnConsentUpdated(Vantle::Appendix::Privacy::ConsentType type, Vantle::Appendix::Privacy::Consent consent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnDependenciesChecked(Platform::Sdk::DependencyStatus status);

    Platform::Sdk::DependencyStatus _dependencyStatus = Platform::Sdk::DependencyStatus::UnavailableOther;
    bool _isSdkInitialized = false;
    bool _warmupStarted = false;
    Core::Events::SubscriptionId _consentSubscription = Core::Events::SubscriptionId::None;
};

}  // namespace Korvane::Services

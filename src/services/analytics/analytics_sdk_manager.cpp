/*
 * Runs the start-up sequence of the analytics suite and keeps it current afterwards. Warmup starts
 * an asynchronous dependency check, and its result leads to OnDependenciesChecked, which
 * initialises the services in a fixed order or logs the failure and stops. Later consent changes
 * and returns from the background come in through the component's callbacks.
 */
#include "services/analytics/analytics_sdk_manager.h"

#include <string>

#include "platform/base/log.h"
#include "services/analytics/analytics.h"
#include "services/notifications/notifications.h"
#include "services/remoteconfig/remote_config.h"

namespace Korvane::Services {

using Vantle::Appendix::Privacy;

void AnalyticsSdkManager::Warmup(const Platform::Sdk::ConfigDefaults& defaultsRemoteConfig) {
    // Runs on each call, so a repeated warm-up still replaces the defaults although it starts no
    // second check.
    RemoteConfig::SetDefaultsRemoteConfig(defaultsRemoteConfig);
    // A second warm-up would initialise everything twice.
    if (_warmupStarted) return;
    _warmupStarted = true;
    Platform::Sdk::AnalyticsSdk::Shared().CheckAndFixDependenciesAsync(
        [alive = Platform::Ref<AnalyticsSdkManager>(this)](Platform::Sdk::DependencyStatus status) {
            if (AnalyticsSdkManager* manager = alive.Get()) manager->OnDependenciesChecked(status);
        });
}

void AnalyticsSdkManager::OnDependenciesChecked(Platform::Sdk::DependencyStatus status) {
    _dependencyStatus = status;
    if (status != Platform::Sdk::DependencyStatus::Available) {
        Platform::Log::Error("Could not resolve all analytics SDK dependencies: " +
                             std::string(Platform::Sdk::DependencyStatusName(status)));
        return;
    }
    Analytics::Initialize();
    RemoteConfig::Initialize();
    // Opens the gate that Analytics::IsServiceAvailable tests. It must come before the calls
    // below, which would otherwise return without effect, and before subscribers run, so that they
    // can send events.
    _isSdkInitialized = true;
    // Collection follows consent only once the SDK is available, so apply it again now.
    Analytics::SetAnalyticsCollectionConsent();
    Analytics::TrackUserProperties();
    if (OnSdkInitialized.HasSubscribers()) OnSdkInitialized.Invoke();
    RemoteConfig::RefreshRemoteConfig(RemoteConfigFetchCacheExpiration);
    if (Ombrel::Quorvi::Features::Notifications::Enabled()) Ombrel::Quorvi::Features::Notifications::Initialize();
}

void AnalyticsSdkManager::OnConsentUpdated(Privacy::ConsentType type, Privacy::Consent /*consent*/) {
    if (type == Privacy::ConsentType::Analytics) Analytics::SetAnalyticsCollectionConsent();
}

// The id is kept so that OnDisable can remove exactly this subscription.
void AnalyticsSdkManager::OnEnable() { _consentSubscription = Privacy::OnConsentUpdated.Subscribe(&OnConsentUpdated); }

void AnalyticsSdkManager::OnDisable() { Privacy::OnConsentUpdated.Unsubscribe(_consentSubscription); }

void AnalyticsSdkManager::OnApplicationPause(bool paused) {
    // Coming back to the foreground asks for a refresh, with the same sixty-minute reuse limit as
    // at start-up.
    if (!paused) RemoteConfig::RefreshRemoteConfig(RemoteConfigFetchCacheExpiration);
}

}  // namespace Korvane::Services

/*
 * Passes two kinds of notice on to the services they concern. The readiness subscription lasts for
 * the process and looks up the live instance each time, while the consent subscription belongs to
 * an instance, taken in OnEnable and given back in OnDisable. Warmup reads the locale when it
 * runs, so cross-promotion gets the one in force at that moment.
 */
#include "screen/app_manager.h"

#include "crosspromo/crosspromo.h"
#include "framework/localisation/localizer.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/social_sdk_manager.h"

using Vantle::Appendix::Privacy;

void AppManager::Warmup() {
    const Vantle::Models::Locale locale = Korvane::Core::Localization::Localizer::Shared().GameLocale();
    Tandrel::Crosspromo::Crosspromo::Instance().Setup(locale.languageCode(), locale.countryCode());
}

void AppManager::WarmupWhenAnalyticsReady() {
    // The readiness event is process-wide while instances belong to one engine, so the
    // subscription takes the instance of the engine running when the event comes.
    static const Korvane::Core::Events::SubscriptionId subscription =
        Korvane::Services::AnalyticsSdkManager::OnSdkInitialized.Subscribe([] {
            if (AppManager* manager = Instance()) manager->Warmup();
        });
    // The variable exists only so that its initialiser subscribes once; the cast marks it as used.
    static_cast<void>(subscription);
}

void AppManager::OnConsentUpdated(Privacy::ConsentType type, Privacy::Consent /*consent*/) {
    if (type != Privacy::ConsentType::Analytics) return;
    Korvane::Services::Analytics::SetAnalyticsCollectionConsent();
    Ombrel::Quorvi::Services::AttributionManager::RefreshPrivacy();
    Korvane::Services::SocialSdkManager::RefreshConsent();
}

void AppManager::OnEnable() { _consentSubscription = Privacy::OnConsentUpdated.Subscribe(&OnConsentUpdated); }

void AppManager::OnDisable() {
    Privacy::OnConsentUpdated.Unsubscribe(_consentSubscription);
    // Forgets the id, so it does not outlast the subscription it named.
    _consentSubscription = Korvane::Core::Events::SubscriptionId::None;
}

// The app-wide reactions that belong to no screen: cross-promotion starts once the analytics SDK
// is ready, and an analytics-consent change reaches analytics, attribution and the social SDK.
#pragma once

#include "framework/util/callback_list.h"
#include "framework/util/singleton.h"
#include "services/consent/privacy.h"

class AppManager final : public Korvane::Core::Utilities::Singleton<AppManager> {
public:
    // Sets cross-promotion up for the game locale's language and country.
    void Warmup();

    // Makes AnalyticsSdkManager's readiness run Warmup on the instance (created then); once per
    // process, a second call changes nothing.
    static void WarmupWhenAnalyticsReady();

    // An analytics-consent update is applied to analytics, attribution and the social SDK, in
    // this order; an ads-consent update is left to the ads.
    static void OnConsentUpdated(Vantle::Appendix::Privacy::ConsentType type, Vantle::Appendix::Privacy::Consent consent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Korvane::Core::Events::SubscriptionId _consentSubscription = Korvane::Core::Events::SubscriptionId::None;
};

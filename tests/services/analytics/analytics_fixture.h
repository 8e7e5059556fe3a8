// Services tests with the analytics suite brought up the way the start-up does, under a chosen
// analytics consent.
#pragma once

#include "services/analytics/analytics_sdk_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/social_sdk_manager.h"
#include "services/consent/privacy.h"
#include "services/remoteconfig/defaults_remote_config.h"
#include "services/services_fixture.h"

namespace ServicesTests {

class AnalyticsTest : public ServicesTest {
protected:
    using Privacy = Vantle::Appendix::Privacy;

    AnalyticsTest() { ServeRemoteConfig("{}"); }

    // Stores the consent silently, then starts attribution, the social SDK and the analytics
    // suite in the start-up's order and waits until the suite is ready and its first fetch has
    // settled.
    void StartAnalytics(Privacy::Consent consent) {
        Privacy::SetConsent(Privacy::ConsentType::Analytics, consent, false);
        Ombrel::Quorvi::Services::AttributionManager::Startup("FR", "");
        Korvane::Services::SocialSdkManager::Instance()->Warmup();
        Korvane::Services::AnalyticsSdkManager::Instance()->Warmup(Vantle::Appendix::DefaultsRemoteConfig());
        ASSERT_TRUE(PumpUntil([] { return Korvane::Services::AnalyticsSdkManager::Instance()->IsSdkInitialized(); }));
        ASSERT_TRUE(PumpUntil([] { return Platform::Http::Transport::Shared().InFlight() == 0; }));
        host.StepFrame(0.0);
        host.StepFrame(0.0);
    }
};

}  // namespace ServicesTests

/*
 * Builds the shared world before the first test: clock and stores, then the recording SDKs, then
 * the ads start-up, whose calls and times it keeps. SetUp completes the SDK's initialization by
 * hand, so the order of the start-up is fixed and can be compared call by call.
 */
#include "pacing_environment.h"

#include "ads/ads_helper.h"
#include "framework/util/timing.h"
#include "rules/toolkit.h"
#include "platform/store/preferences.h"
#include "services/consent/privacy.h"
#include "services/remoteconfig/defaults_remote_config.h"
#include "services/remoteconfig/remote_config.h"

namespace AdsTest {

namespace {

using Vantle::Appendix::AdsHelper;
using Vantle::Appendix::Privacy;

class PacingEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        PacingWorld& world = World();
        // Frames of 1/64 s add up exactly, so "30 s after" is exactly 30 s on the UTC clock.
        Platform::HeadlessHost::Options options;
        options.frameSeconds = 1.0 / 64.0;
        world.host = std::make_unique<Platform::HeadlessHost>(options);
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        Vantle::Appendix::Toolkit::SetUnixClock(+[] { return Korvane::Core::Utilities::Timing::CurrentUnixTimestamp(); });
        Korvane::Services::RemoteConfig::SetDefaultsRemoteConfig(Vantle::Appendix::DefaultsRemoteConfig());

        // Install takes ownership, so a raw pointer is kept first for the tests to reach the fake.
        auto sdk = std::make_unique<FakeAdSdk>(world.calls);
        world.sdk = sdk.get();
        Platform::Sdk::AdMediationSdk::Install(std::move(sdk));
        auto analytics = std::make_unique<RecordingAnalyticsSdk>();
        world.analytics = analytics.get();
        Platform::Sdk::AnalyticsSdk::Install(std::move(analytics));
        auto attribution = std::make_unique<RecordingAttributionSdk>();
        world.attribution = attribution.get();
        Platform::Sdk::AttributionSdk::Install(std::move(attribution));

        // Stored before InitializeAds, because the start-up applies the stored choice to the
        // engine.
        Privacy::SetConsent(Privacy::ConsentType::Ads, Privacy::Consent::Agree, false);
        AdsHelper::InitializeAds([&world](bool initialized) {
            world.calls.push_back(initialized ? "completion(true)" : "completion(false)");
        });
        // Parts the call to InitializeAds from its completion by two seconds, so the two times can
        // be told apart.
        world.host->Advance(2.0);
        world.startTime = Vantle::Appendix::Toolkit::CurrentUnixTimestamp();
        world.sdk->CompleteInitialization();
        world.lastSeenAtStart = AdsHelper::LastSeenAdTimestamp();
        // Copied now, because the test fixture clears calls.
        world.startupCalls = world.calls;
    }

    void TearDown() override {
        Vantle::Appendix::Toolkit::SetUnixClock(nullptr);
        World().host.reset();
    }
};

// Initialized before main runs the tests; gtest then owns the environment and deletes it.
[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new PacingEnvironment);

}  // namespace

PacingWorld& World() {
    static PacingWorld world;
    return world;
}

}  // namespace AdsTest

// The ad rules brought up once per test program, as the start-up does: a headless engine over an
// in-memory preference store, a recording ad-mediation SDK that the test completes by hand, and
// analytics and attribution SDKs that record what reaches them. The facade is process-wide and
// starts once, so the start-up is recorded here for the tests to read.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/fake_ad_sdk.h"
#include "platform/host/headless_host.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"

namespace AdsTest {

class RecordingAnalyticsSdk final : public Platform::Sdk::AnalyticsSdk {
public:
    struct Event {
        std::string name;
        Platform::Sdk::Parameters parameters;
    };
    void CheckAndFixDependenciesAsync(std::function<void(Platform::Sdk::DependencyStatus)>) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(std::string_view name, const Platform::Sdk::Parameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    std::vector<Event> events;
};

class RecordingAttributionSdk final : public Platform::Sdk::AttributionSdk {
public:
    void Start(const Platform::Sdk::AttributionConfig&) override {}
    bool IsStarted() const override { return true; }
    void TrackMeasurementConsent(bool) override {}
    void TrackThirdPartySharing(bool) override {}
    void TrackEvent(const Platform::Sdk::AttributionEvent& event) override { events.push_back(event); }
    void TrackAdRevenue(const Platform::Sdk::AttributionAdRevenue& revenue) override { revenues.push_back(revenue); }
    void SetPushToken(std::string_view) override {}
    std::vector<Platform::Sdk::AttributionEvent> events;
    std::vector<Platform::Sdk::AttributionAdRevenue> revenues;
};

struct PacingWorld {
    std::unique_ptr<Platform::HeadlessHost> host;
    std::vector<std::string> calls;  // what reached the ad-mediation SDK, in order
    FakeAdSdk* sdk = nullptr;
    RecordingAnalyticsSdk* analytics = nullptr;
    RecordingAttributionSdk* attribution = nullptr;
    std::vector<std::string> startupCalls;
    double startTime = 0.0;
    double lastSeenAtStart = 0.0;
};

// The world of the running test program.
PacingWorld& World();

}  // namespace AdsTest

/*
 * Starts the analytics suite under a chosen consent and reads back from the event log what reached
 * the analytics, game analytics, attribution and social SDKs. The consent tests go through
 * StartAnalytics, which stores the consent before the services start, then call the static
 * trackers and compare records in log order. Consent changes made later go through
 * Privacy::SetConsent with a last argument of true, unlike the silent store at the start. The
 * final test warms the manager up by hand, because StartAnalytics asserts that the suite becomes
 * ready.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "services/analytics/analytics.h"
#include "services/analytics/analytics_fixture.h"

namespace {

using Korvane::Services::Analytics;
using Ombrel::Quorvi::Services::AttributionManager;
using ServicesTests::Json;
using Privacy = Vantle::Appendix::Privacy;
using Consent = Privacy::Consent;

class AnalyticsConsent : public ServicesTests::AnalyticsTest {
protected:
    // The records of one type of one service, without their time.
    std::vector<Json> Records(std::string_view service, std::string_view type) const {
        std::vector<Json> records;
        // Each line is copied because the erasures below change it. With time, service and type
        // gone, a record holds just its payload and can be compared whole, as with {"granted":
        // false}.
        for (Json line : Events(service)) {
            if (line["type"] != type) continue;
            line.erase("time");
            line.erase("service");
            line.erase("type");
            records.push_back(line);
        }
        return records;
    }

    // The last switch each SDK received.
    bool Collecting() const { return Records("analytics", "collection").back()["enabled"]; }
    // back() is undefined on an empty vector, so a start must have logged a switch before either
    // helper is called.
    bool Submitting() const { return Records("game_analytics", "event_submission").back()["enabled"]; }
};

TEST_F(AnalyticsConsent, UnknownConsentCollectsAndReportsNothingToAttribution) {
    StartAnalytics(Consent::Unknown);
    EXPECT_TRUE(Collecting());
    EXPECT_TRUE(Submitting());
    // Attribution hears of a decision, not of a missing one: collection is on under Unknown, yet
    // no consent record is written.
    EXPECT_TRUE(Records("attribution", "measurement_consent").empty());
    EXPECT_TRUE(Records("attribution", "third_party_sharing").empty());
    EXPECT_EQ(Records("social", "advertiser_id_collection").back(), (Json{{"enabled", true}}));
    // An empty options array means no limited data use; a refusal sends LDU instead.
    EXPECT_EQ(Records("social", "data_processing_options").back()["options"], Json::array());
    Analytics::TrackWrongAnswer("L1");
    EXPECT_EQ(Names("analytics"), std::vector<std::string>{"WrongAnswer"});
}

TEST_F(AnalyticsConsent, DisagreeStopsCollectionAndRecordsTheRefusalWithEveryService) {
    StartAnalytics(Consent::Disagree);
    EXPECT_FALSE(Collecting());
    EXPECT_FALSE(Submitting());
    EXPECT_EQ(Records("attribution", "measurement_consent"), (std::vector<Json>{Json{{"granted", false}}}));
    EXPECT_EQ(Records("attribution", "third_party_sharing"), (std::vector<Json>{Json{{"enabled", false}}}));
    EXPECT_EQ(Records("social", "advertiser_id_collection").back(), (Json{{"enabled", false}}));
    const std::vector<Json> options = Records("social", "data_processing_options");
    // The checks below index size() - 2, which would wrap around as an unsigned number with fewer
    // than two records, so the test must stop here.
    ASSERT_GE(options.size(), 2U);
    for (const Json& target : {options[options.size() - 2], options.back()}) {
        EXPECT_EQ(target["options"], Json::array({"LDU"}));
        EXPECT_EQ(target["country"], 0);
        EXPECT_EQ(target["state"], 0);
    }
    // The order matters: the social SDK's own options are logged before those of its ad network.
    EXPECT_EQ(options[options.size() - 2]["target"], "social");
    EXPECT_EQ(options.back()["target"], "ad_network");

    // Both trackers are called after the refusal, so the empty lists below show that the calls
    // were dropped, not that none were made.
    Analytics::TrackLevelUp(1, "L1", 10, 7);
    AttributionManager::TrackEvent_Level_Complete("main", "1");
    EXPECT_TRUE(Names("analytics").empty());
    EXPECT_TRUE(Records("analytics", "user_property").empty());
    EXPECT_TRUE(Names("game_analytics", "design_event").empty());
    EXPECT_TRUE(Records("attribution", "event").empty());
    // The social SDK keeps its events, marked for limited data use and without the advertiser id.
    const std::vector<Json> appEvents = Records("social", "app_event");
    // The one event comes from TrackLevelUp; the attribution call adds nothing to the social log.
    ASSERT_EQ(appEvents.size(), 1U);
    EXPECT_EQ(appEvents[0]["limited_data_use"], true);
    EXPECT_EQ(appEvents[0]["advertiser_id"], false);
}

TEST_F(AnalyticsConsent, AConsentChangeSwitchesCollectionAtOnce) {
    StartAnalytics(Consent::Agree);
    Analytics::TrackWrongAnswer("before");
    Privacy::SetConsent(Privacy::ConsentType::Analytics, Consent::Disagree, true);
    Analytics::TrackWrongAnswer("refused");
    // Agreeing to ads must not reopen analytics: "still refused" is missing from the levels, and
    // no fourth switch appears below.
    Privacy::SetConsent(Privacy::ConsentType::Ads, Consent::Agree, true);  // not an analytics change
    Analytics::TrackWrongAnswer("still refused");
    Privacy::SetConsent(Privacy::ConsentType::Analytics, Consent::Agree, true);
    Analytics::TrackWrongAnswer("after");
    std::vector<std::string> levels;
    for (const Json& event : Records("analytics", "event")) levels.push_back(event["parameters"]["idLevel"]);
    EXPECT_EQ(levels, (std::vector<std::string>{"before", "after"}));
    std::vector<bool> switches;
    for (const Json& record : Records("analytics", "collection")) switches.push_back(record["enabled"]);
    // The first true comes from the start, then one switch follows per analytics change.
    EXPECT_EQ(switches, (std::vector<bool>{true, false, true}));
}

TEST_F(AnalyticsConsent, AgreeGrantsMeasurementAndPartnerSharing) {
    StartAnalytics(Consent::Agree);
    EXPECT_EQ(Records("attribution", "measurement_consent"), (std::vector<Json>{Json{{"granted", true}}}));
    EXPECT_EQ(Records("attribution", "third_party_sharing"), (std::vector<Json>{Json{{"enabled", true}}}));
}

TEST_F(AnalyticsConsent, ASuiteThatCannotStartLeavesEverythingOff) {
    // A data folder that is a file: the event log cannot be written.
    std::ofstream(folder / "blocked") << "x";
    // The temporary stream above has closed by now, so "blocked" exists as a plain file and no
    // path below it can be opened.
    Platform::Sdk::EventLog::Install(std::make_unique<Platform::Sdk::EventLog>(folder / "blocked" / "events.jsonl"));
    Privacy::SetConsent(Privacy::ConsentType::Analytics, Consent::Agree, false);
    auto* manager = Korvane::Services::AnalyticsSdkManager::Instance();
    manager->Warmup(Vantle::Appendix::DefaultsRemoteConfig());
    // The result is ignored because a timeout shows up in the log check that follows.
    PumpUntil([&] { return !log.Entries().empty(); });
    EXPECT_TRUE(log.Contains(Platform::Log::Level::Error, "Could not resolve all analytics SDK dependencies: UnavailableMissing"));
    EXPECT_EQ(manager->DependencyStatus(), Platform::Sdk::DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(manager->IsSdkInitialized());
    // Coming back to the foreground must not bring the failed suite up either.
    host.GetEngine().SendApplicationPause(false);
    // This condition never holds, so the pump runs to its limit and gives a late request time to
    // arrive before the count is read.
    PumpUntil([] { return false; });
    EXPECT_EQ(server.RequestCount(), 0U);
    EXPECT_FALSE(Ombrel::Quorvi::Features::Notifications::Initialized());
}

}  // namespace

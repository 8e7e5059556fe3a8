#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/host/headless_host.h"
#include "platform/net/http.h"
#include "platform/sdk/completion.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/local_analytics_sdk.h"
#include "platform/sdk/local_attribution_sdk.h"
#include "platform/sdk/local_game_analytics_sdk.h"
#include "platform/sdk/local_messaging_sdk.h"
#include "platform/sdk/local_remote_config_sdk.h"
#include "platform/sdk/local_social_sdk.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace {

using namespace Platform::Sdk;
using Json = nlohmann::json;

// Gives each test its own folder and installs a log writing there, before the test makes its first
// SDK. The log is shared by the whole process, so without this a test would count records left by
// another.
class LocalSdks : public ::testing::Test {
protected:
    LocalSdks() { EventLog::Install(std::make_unique<EventLog>(folder / "events.jsonl")); }

    // Reads the file afresh on each call, so it shows the records written so far; a line that is
    // not valid JSON throws and fails the test.
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::ifstream in(folder / "events.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }

    // Turns the log into a list such as "analytics/event", which compares order and count in one
    // step. Each record must hold both fields as strings.
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        for (const Json& line : Lines()) types.push_back(line["service"].get<std::string>() + "/" + line["type"].get<std::string>());
        return types;
    }

    TestSupport::TemporaryFolder folder;
    Platform::HeadlessHost host;
};

TEST_F(LocalSdks, CompletionsComeInALaterFrameAndNeverReachAGoneOwner) {
    int calls = 0;
    auto kept = std::make_unique<CompletionOwner>();
    auto dropped = std::make_unique<CompletionOwner>();
    CompleteInNextFrame(*kept, [&] { ++calls; });
    // Adding 10 instead of 1 tells the callbacks apart: a final 1 means that the kept owner's
    // callback ran once and the dropped owner's did not, where 11 would mean both ran.
    CompleteInNextFrame(*dropped, [&] { calls += 10; });
    EXPECT_EQ(calls, 0);
    dropped.reset();
    host.StepFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalSdks, AnalyticsDropsEverythingUntilItsCheckPassedAndWhileCollectionIsOff) {
    LocalAnalyticsSdk sdk;
    sdk.LogEvent("early", {});
    DependencyStatus answered = DependencyStatus::UnavailableOther;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus status) { answered = status; });
    // The check has been requested but not yet answered, which happens in the next frame, so this
    // event is dropped too.
    sdk.LogEvent("still early", {});
    host.StepFrame();
    EXPECT_EQ(answered, DependencyStatus::Available);
    sdk.LogEvent("counted", {{"n", std::int64_t{1}}});
    sdk.SetAnalyticsCollectionEnabled(false);
    sdk.LogEvent("refused", {});
    sdk.SetUserProperty("p", "v");
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.SetUserProperty("p", "v");
    // Of four events and two property calls, "counted" and the second property remain. The two
    // switches of collection are recorded themselves, the one turning it off included.
    EXPECT_EQ(Types(), (std::vector<std::string>{"analytics/event", "analytics/collection", "analytics/collection",
                                                 "analytics/user_property"}));
    EXPECT_EQ(Lines()[0]["name"], "counted");
}

TEST_F(LocalSdks, GameAnalyticsNeedsInitialisationAndSubmission) {
    LocalGameAnalyticsSdk sdk;
    sdk.AddDesignEvent("early", std::nullopt);
    sdk.Initialize();
    sdk.SetCustomDimension01("fr");
    sdk.AddDesignEvent("a:b", 3.0);
    sdk.SetEnabledEventSubmission(false);
    sdk.AddDesignEvent("refused", std::nullopt);
    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1]["name"], "a:b");
    EXPECT_EQ(lines[1]["value"], 3.0);
    // The dimension set before the event is attached to it.
    EXPECT_EQ(lines[1]["custom_01"], "fr");
}

TEST_F(LocalSdks, SocialInitialisesInALaterFrameAndMarksLimitedDataUse) {
    LocalSocialSdk sdk;
    bool completed = false;
    sdk.Init([&] { completed = true; }, {});
    EXPECT_FALSE(sdk.IsInitialized());
    // Init has been called but completes in the next frame, so this event must not show up below.
    sdk.LogAppEvent("early", std::nullopt, {});
    host.StepFrame();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(sdk.IsInitialized());
    // The options in force when an event is logged decide its mark: "limited" comes after LDU is
    // set, "full" after the list is emptied.
    sdk.SetDataProcessingOptions({{"LDU"}, 0, 0});
    sdk.LogAppEvent("limited", 2.0F, {});
    sdk.SetDataProcessingOptions({});
    sdk.LogAppEvent("full", std::nullopt, {});
    std::vector<Json> events;
    // The log may hold other kinds of record from this SDK, so the app events are picked out
    // before counting.
    for (const Json& line : Lines()) {
        if (line["type"] == "app_event") events.push_back(line);
    }
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0]["limited_data_use"], true);
    EXPECT_EQ(events[0]["value_to_sum"], 2.0);
    EXPECT_EQ(events[1]["limited_data_use"], false);
}

TEST_F(LocalSdks, AttributionRefusesABadAppTokenAndStopsMeasuringWhenRefused) {
    std::vector<std::string> messages;
    AttributionConfig config;
    config.logDelegate = [&](std::string_view message) { messages.emplace_back(message); };
    // Five characters where twelve are required; the token used further down has exactly twelve.
    config.appToken = "short";
    LocalAttributionSdk refused;
    refused.Start(config);
    EXPECT_FALSE(refused.IsStarted());
    EXPECT_EQ(messages, std::vector<std::string>{"Attribution SDK not started: the app token must have 12 characters"});
    // An SDK that did not start takes the call without writing anything.
    refused.TrackEvent({"abcdef", {}, {}});
    EXPECT_TRUE(Lines().empty());

    LocalAttributionSdk sdk;
    config.appToken = "abcdefghijkl";
    sdk.Start(config);
    sdk.TrackMeasurementConsent(false);
    sdk.TrackEvent({"abcdef", {}, {}});
    sdk.TrackAdRevenue({"ad_mediation", 0.1, "USD", "n", "u", "p"});
    sdk.TrackMeasurementConsent(true);
    sdk.TrackEvent({"ghijkl", {{"a", "1"}}, {}});
    // Both consent changes are recorded, but the event and the ad revenue between them are not.
    EXPECT_EQ(Types(), (std::vector<std::string>{"attribution/start", "attribution/measurement_consent",
                                                 "attribution/measurement_consent", "attribution/event"}));
    // The last record is the event sent after consent returned; the refused one was not held back
    // and delivered late.
    EXPECT_EQ(Lines().back()["token"], "ghijkl");
}

TEST_F(LocalSdks, ThePushTokenComesLaterAndStaysTheSameAcrossRuns) {
    // The scope ends the first SDK's life like the end of a run; the second one shares nothing
    // with it but the folder.
    std::vector<std::string> tokens;
    {
        LocalMessagingSdk first(folder.Path());
        first.AddTokenReceivedListener([&](const std::string& token) { tokens.push_back(token); });
        const auto removed = first.AddTokenReceivedListener([&](const std::string&) { tokens.emplace_back("removed"); });
        // Removed before the frame that delivers the token, so this listener must add nothing to
        // the list.
        first.RemoveListener(removed);
        EXPECT_TRUE(tokens.empty());
        host.StepFrame();
    }
    LocalMessagingSdk second(folder.Path());
    second.AddTokenReceivedListener([&](const std::string& token) { tokens.push_back(token); });
    host.StepFrame();
    ASSERT_EQ(tokens.size(), 2U);
    EXPECT_EQ(tokens[0].size(), 64U);
    EXPECT_EQ(tokens[0], tokens[1]);
    // One issue for two runs: the second SDK found the stored token and did not make a new one.
    EXPECT_EQ(Types(), std::vector<std::string>{"messaging/token_issued"});
}

TEST_F(LocalSdks, ADamagedTokenFileGetsAFreshToken) {
    Platform::Files::WriteFileAtomically(folder / "push-token", "not a token");
    LocalMessagingSdk sdk(folder.Path());
    const std::string token = sdk.Token();
    EXPECT_EQ(token.size(), 64U);
    // The replacement is also written back, followed by a line break, so the next run would read
    // the fresh token.
    EXPECT_EQ(Platform::Files::ReadFile(folder / "push-token"), token + "\n");
}

TEST_F(LocalSdks, RemoteConfigJoinsFetchesAndShowsValuesOnlyOnceActivated) {
    Platform::Http::AttachToEngine(host.GetEngine());
    TestSupport::LoopbackServer server;
    TestSupport::ScriptedResponse response;
    // The price differs from the default of 15, which shows when the switch happens, and the null
    // tests a key that has a default.
    response.body = R"({"price": 25, "name": "x", "on": true, "gone": null})";
    server.Respond("GET", "/rc.json", response);
    LocalRemoteConfigSdk sdk(server.Url("/rc.json"));
    sdk.SetDefaults({{"price", std::int32_t{15}}, {"gone", std::string("kept")}});
    int fetched = 0;
    sdk.FetchAsync(3600.0, [&] { ++fetched; });
    // Asked while the first fetch is still under way: it joins that request, so the server sees
    // one request and both callbacks run.
    sdk.FetchAsync(3600.0, [&] { ++fetched; });
    // The fetch advances while the transport is polled. The bound of 400 rounds, about 4 seconds,
    // turns a lost answer into a failure.
    for (int round = 0; round < 400 && fetched < 2; ++round) Platform::Http::Transport::Shared().WaitAndPoll(0.01);
    ASSERT_EQ(fetched, 2);
    EXPECT_EQ(server.RequestCount(), 1U);
    EXPECT_EQ(sdk.LastFetchStatus(), FetchStatus::Success);
    // The fetched 25 waits unseen until it is activated, so the default still answers.
    EXPECT_EQ(sdk.GetValue("price").AsLong(), 15);
    bool changed = false;
    sdk.ActivateAsync([&](bool didChange) { changed = didChange; });
    // Activation also takes effect in the next frame, not within the call.
    EXPECT_EQ(sdk.GetValue("price").AsLong(), 15);
    host.StepFrame();
    EXPECT_TRUE(changed);
    EXPECT_EQ(sdk.GetValue("price").AsLong(), 25);
    EXPECT_EQ(sdk.GetValue("price").Source(), ValueSource::Remote);
    EXPECT_TRUE(sdk.GetValue("on").AsBool());
    // A null from the server does not override the default.
    EXPECT_EQ(sdk.GetValue("gone").AsString(), "kept");
    EXPECT_EQ(sdk.GetValue("absent").Source(), ValueSource::Static);
    // Nothing was fetched since, so this reports no change. The flag was true before, so the false
    // below also proves that the callback ran.
    sdk.ActivateAsync([&](bool didChange) { changed = didChange; });
    host.StepFrame();
    EXPECT_FALSE(changed);
}

}  // namespace

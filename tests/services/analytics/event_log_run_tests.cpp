// A run of the services as the start-up brings them up, with a level played and the app sent to
// the background and back, then shut down: the event log it leaves is read back line by line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "services/analytics/analytics.h"
#include "services/analytics/analytics_fixture.h"

namespace {

using Korvane::Services::Analytics;
using Ombrel::Quorvi::Services::AttributionManager;
using ServicesTests::Json;
using Privacy = Vantle::Appendix::Privacy;

// Adds nothing to the base fixture; the test uses its log readers but runs the services on a host
// of its own.
class ServicesRun : public ServicesTests::AnalyticsTest {};

TEST_F(ServicesRun, LeavesAReadableEventLogOfEveryService) {
    {
        // This host lives in an inner block so that it is destroyed, and the run shut down, before
        // the log is read.
        Platform::HeadlessHost run;
        Platform::Http::AttachToEngine(run.GetEngine());
        // StartAnalytics steps the fixture's host, so this run needs its own loop to advance its
        // own engine; it gives up after 400 rounds.
        const auto pump = [&](const std::function<bool()>& done) {
            for (int round = 0; round < 400 && !done(); ++round) {
                Platform::Http::Transport::Shared().WaitAndPoll(0.01);
                run.StepFrame(0.0);
            }
            return done();
        };
        Privacy::SetConsent(Privacy::ConsentType::Analytics, Privacy::Consent::Agree, true);
        AttributionManager::Startup("BE", "");
        Korvane::Services::SocialSdkManager::Instance()->Warmup();
        Korvane::Services::AnalyticsSdkManager::Instance()->Warmup(Vantle::Appendix::DefaultsRemoteConfig());
        ASSERT_TRUE(pump([] { return Ombrel::Quorvi::Features::Notifications::Initialized(); }));
        // The push token reaches attribution after messaging is initialised, so the wait goes on
        // until it is the latest attribution record. Startup has already logged there, which
        // back() relies on.
        ASSERT_TRUE(pump([&] { return Events("attribution").back().value("type", "") == "push_token"; }));

        Analytics::TrackLevelStart(1, "L1");
        Analytics::TrackRightAnswer("L1", 1);
        Analytics::TrackLevelUp(1, "L1", 20, 7);
        AttributionManager::TrackEvent_Level_Complete("main", "1");
        AttributionManager::TrackEvent_Level_Complete_1to40("main", 1);
        Analytics::TrackLevelComplete_1to40(1, "L1", 20, 7);
        run.GetEngine().SendApplicationPause(true);
        run.GetEngine().SendApplicationPause(false);
        // Lets half a second of frame time pass after the return to the foreground.
        run.StepFrame(0.5);
    }

    const std::vector<Json> lines = Events();
    ASSERT_FALSE(lines.empty());
    std::set<std::string> services;
    double previous = 0.0;
    for (const Json& line : lines) {
        // Fatal checks come first, because the members read below must exist with the right type.
        ASSERT_TRUE(line.is_object());
        ASSERT_TRUE(line["time"].is_number()) << line;
        ASSERT_TRUE(line["type"].is_string()) << line;
        // Records may share a time, but it must not go backwards.
        EXPECT_GE(line["time"].get<double>(), previous) << line;
        previous = line["time"].get<double>();
        services.insert(line["service"].get<std::string>());
    }
    // The set must match exactly, so a silent service and an unexpected one both fail.
    EXPECT_EQ(services, (std::set<std::string>{"analytics", "attribution", "game_analytics", "messaging", "social"}));
    EXPECT_EQ(Names("analytics"), (std::vector<std::string>{"level_start", "RightAnswer", "level_up", "Level_Complete_1"}));
    std::vector<std::string> tokens;
    for (const Json& line : Events("attribution")) {
        if (line["type"] == "event") tokens.push_back(line["token"]);
    }
    // Level 1 gives the general token first, then its own.
    EXPECT_EQ(tokens, (std::vector<std::string>{"lvlcmp", "lvl001"}));
}

}  // namespace

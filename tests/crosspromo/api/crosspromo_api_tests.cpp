/*
 * Fetches catalogues and calls impression trackers through the real HTTP transport, against the
 * fixture's loopback server. Requests are asynchronous: a test starts one, then steps frames until
 * a callback has run or the server has counted the request, and only then checks the result. Paths
 * that were not served answer 404, and a closed local port stands for a host that cannot be
 * reached.
 */
#include "crosspromo/api/crosspromo_api.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "crosspromo/crosspromo_fixture.h"

namespace {

using Tandrel::Crosspromo::CrosspromoApp;
using Tandrel::Crosspromo::CrosspromoPlacement;
using Tandrel::Crosspromo::Internal::API::CrosspromoAPI;

// Keeps what the callbacks delivered. Both members start empty, so an empty catalogue that arrived
// can be told from no answer at all.
struct Outcome {
    std::optional<std::pair<std::vector<CrosspromoPlacement>, std::vector<CrosspromoApp>>> catalogue;
    std::optional<std::pair<std::int64_t, std::string>> error;
    bool Done() const { return catalogue || error; }
};

class CrosspromoApiTest : public CrosspromoTests::CrosspromoTest {
protected:
    // Sets the endpoint and the forced file on each call, so one test can fetch several times
    // through the same api. The callbacks write to the local outcome by reference, which is why
    // the frames are pumped before it is returned. An empty file name leaves the name to be built
    // from app, locale and platform.
    Outcome Fetch(const std::string& file) {
        Outcome outcome;
        api.EndpointURL = server.Url("/configs");
        api.m_forceTargetFile = file;
        api.GetAvailableCrosspromotions(
            "com.vantle.wordsurvey", "fr", "FR", "linux",
            [&](std::vector<CrosspromoPlacement> placements, std::vector<CrosspromoApp> apps) {
                outcome.catalogue.emplace(std::move(placements), std::move(apps));
            },
            [&](std::int64_t code, const std::string& message) { outcome.error.emplace(code, message); });
        EXPECT_TRUE(PumpUntil([&] { return outcome.Done(); }));
        return outcome;
    }

    CrosspromoAPI api;
};

// The ids are served as "b" then "a", so sorting them anywhere on the way would show.
TEST_F(CrosspromoApiTest, TheCatalogueOfTheAppLocaleAndPlatformIsReadInFileOrder) {
    Serve("/configs/com.vantle.wordsurvey-fr-FR-linux.json",
          R"({"placements": [{"id": "p1"}, {"id": "p2", "type": "video"}], "promos": [{"id": "b"}, {"id": "a"}]})");
    const Outcome outcome = Fetch("");
    ASSERT_TRUE(outcome.catalogue) << (outcome.error ? outcome.error->second : "");
    const auto& [placements, apps] = *outcome.catalogue;
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[0].Id, "p1");
    EXPECT_EQ(placements[1].Id, "p2");
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].Id, "b");
    EXPECT_EQ(apps[1].Id, "a");
    const std::vector<TestSupport::RecordedRequest> requests = server.Requests();
    // A single request also shows that no other file name was tried first.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
}

// CatalogueURL only builds text, so the first half needs no server. The usual name joins app,
// language, country and platform with hyphens; a forced file replaces that whole name, even when
// the country is empty.
TEST_F(CrosspromoApiTest, AForcedFileIsTheSameForEveryLocale) {
    CrosspromoAPI reader;
    reader.EndpointURL = "https://host/configs";
    EXPECT_EQ(reader.CatalogueURL("com.a", "de", "AT", "linux"), "https://host/configs/com.a-de-AT-linux.json");
    reader.m_forceTargetFile = "all.json";
    EXPECT_EQ(reader.CatalogueURL("com.a", "de", "AT", "linux"), "https://host/configs/all.json");
    EXPECT_EQ(reader.CatalogueURL("com.b", "tr", "", "android"), "https://host/configs/all.json");

    Serve("/configs/all.json", "{}");
    const Outcome outcome = Fetch("all.json");
    ASSERT_TRUE(outcome.catalogue);
    // An empty object is a valid catalogue: the success callback runs with two empty lists.
    EXPECT_TRUE(outcome.catalogue->first.empty() && outcome.catalogue->second.empty());
}

TEST_F(CrosspromoApiTest, FailuresAreReportedWithTheirCodeAndText) {
    Serve("/configs/broken.json", R"({"promos": {"id": "a"}})");
    const Outcome unreadable = Fetch("broken.json");
    ASSERT_TRUE(unreadable.error);
    // The server answered 200 here; the 500 is the code the API itself reports for a body it
    // cannot read. The text carries the URL and the parser's reason.
    EXPECT_EQ(unreadable.error->first, 500);
    EXPECT_EQ(unreadable.error->second,
              "Exception: " + server.Url("/configs/broken.json") + "\n--\n\"promos\" is not an array\n--\n");

    const Outcome missing = Fetch("missing.json");
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(*missing.error, (std::pair<std::int64_t, std::string>{404, "HTTP/1.1 404 Not Found"}));

    // Calls the API directly because Fetch would point the endpoint back at the loopback server.
    // Without an HTTP answer there is no status, so the code is 0. The success callback may be
    // null here since the connection is refused.
    api.EndpointURL = "http://127.0.0.1:" + std::to_string(TestSupport::ClosedLoopbackPort());
    std::optional<std::pair<std::int64_t, std::string>> refused;
    api.m_forceTargetFile = "x.json";
    api.GetAvailableCrosspromotions("a", "en", "US", "linux", nullptr,
                                    [&](std::int64_t code, const std::string& text) { refused.emplace(code, text); });
    ASSERT_TRUE(PumpUntil([&] { return refused.has_value(); }));
    EXPECT_EQ(*refused, (std::pair<std::int64_t, std::string>{0, "Cannot connect to destination host"}));
}

TEST_F(CrosspromoApiTest, ImpressionTrackersAreCalledAsAPhoneBrowser) {
    Serve("/track", "ok");
    api.CallImpressionTracker(server.Url("/track?app=lexiq"));
    api.CallImpressionTracker("");
    api.CallImpressionTracker("http://127.0.0.1:" + std::to_string(TestSupport::ClosedLoopbackPort()) + "/gone");
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));
    // The wait above ends as soon as the first request arrives. These extra frames give the empty
    // and the refused tracker time to cause a second request or a log entry, and neither may
    // appear.
    PumpFrames();
    const std::vector<TestSupport::RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query, "app=lexiq");
    EXPECT_EQ(requests[0].Header("User-Agent"), std::string(CrosspromoAPI::ImpressionUserAgent));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CrosspromoApiTest, AnImpressionTrackerThatNeverAnswersIsLetGoAfterItsTimeOut) {
    TestSupport::ScriptedResponse silent;
    silent.neverAnswer = true;
    server.Respond("GET", "/track", silent);
    api.CallImpressionTracker(server.Url("/track"));
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));
    // Stops 1 short of the time-out, where the request must still be open; the next step of 1.5
    // passes the limit by 0.5. The request must then be gone without a log entry.
    host.Advance(CrosspromoAPI::ImpressionTimeout - 1);
    EXPECT_EQ(Platform::Http::Transport::Shared().InFlight(), 1u);
    host.Advance(1.5);
    EXPECT_EQ(Platform::Http::Transport::Shared().InFlight(), 0u);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

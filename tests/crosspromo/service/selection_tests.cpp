/*
 * Checks which apps the service hands out for a placement, in what order, and when it refuses. A
 * typical test serves a catalogue, starts the service over it, then requests a placement and shows
 * the selection. Rolls and display counts live in the shared preference store, so they carry over
 * from one request to the next and across Restart. That is why the order of requests, restarts and
 * clock steps matters in these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crosspromo/service/service_fixture.h"

namespace {

using namespace CrosspromoTests;
using Platform::Log::Level;
using Strings = std::vector<std::string>;

class SelectionTest : public ServiceTest {
protected:
    SelectionTest() {
        // Caches icons for a, b and c alone; a test that expects another app to be selected has to
        // cache that app's media itself.
        for (const char* id : {"a", "b", "c"}) PutInCache(std::string("icon_") + id + ".png");
    }

    // Requests, then shows what was selected; the ids handed out.
    Strings RequestAndShow(const std::string& placement, int slots) {
        // The result is dropped, so a refused request shows up here as an empty list; tests about
        // the refusal itself call RequestNative directly.
        service->RequestNative(placement, slots, 0.0f);
        return Ids(service->ShowNative(0.0f));
    }

    // Matches the whole path, so the count for "a" does not take in an id that merely starts with
    // "a". The server's request list keeps growing, so callers compare two counts.
    std::size_t ImpressionCount(const std::string& id) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == "/impression/" + id ? 1u : 0u;
        return count;
    }
};

TEST_F(SelectionTest, OneSlotRotatesThroughTheAppsThenStartsAgain) {
    ASSERT_TRUE(Start(Catalogue(Placement("p", "native", true, {"a", "b", "c"}), {{"a"}, {"b"}, {"c"}})));
    Strings shown;
    for (int i = 0; i < 6; ++i) {
        const Strings once = RequestAndShow("p", 1);
        shown.insert(shown.end(), once.begin(), once.end());
    }
    // The order is the placement's own. Once c has been shown the roll is complete, and the fourth
    // request starts again at a.
    EXPECT_EQ(shown, (Strings{"a", "b", "c", "a", "b", "c"}));
}

TEST_F(SelectionTest, InstalledAppsComeAfterTheOthersAndRotateInTheirOwnRoll) {
    // Set before Start, because the test expects the app to be marked as installed as soon as the
    // service is up. The name follows the bundle pattern that AppJson writes.
    bridge->installed = {"com.vantle.a"};
    ASSERT_TRUE(Start(Catalogue(Placement("p", "native", false, {"a", "b"}), {{"a"}, {"b"}})));
    EXPECT_TRUE(AppOf("a")->Installed);
    for (int round = 0; round < 3; ++round) EXPECT_EQ(RequestAndShow("p", 2), (Strings{"b", "a"})) << round;
    // Both groups hold one app, so each roll is used up and restarted in every round. After three
    // rounds it still holds one id instead of growing.
    EXPECT_EQ(Platform::PreferenceStore::Shared().GetString("cp_roll_notinstalled_p"), "b");
    EXPECT_EQ(Platform::PreferenceStore::Shared().GetString("cp_roll_installed_p"), "a");
}

TEST_F(SelectionTest, InstalledAppsTakeTheSlotsLeftInTurn) {
    bridge->installed = {"com.vantle.a", "com.vantle.c"};
    ASSERT_TRUE(Start(Catalogue(Placement("p", "native", false, {"a", "b", "c"}), {{"a"}, {"b"}, {"c"}})));
    std::vector<Strings> rounds;
    for (int round = 0; round < 4; ++round) rounds.push_back(RequestAndShow("p", 2));
    // b is the one app not installed, so it takes the first slot in all four rounds. The second
    // slot goes to the installed roll, which alternates a, c, a, c.
    EXPECT_EQ(rounds, (std::vector<Strings>{{"b", "a"}, {"b", "c"}, {"b", "a"}, {"b", "c"}}));
}

TEST_F(SelectionTest, InstalledAppsShowOnlyOnNativePlacementsWithoutReward) {
    bridge->answering = {"com.vantle.a"};
    const std::string placements = Placement("rewarded", "native", true, {"a", "b"}) + ", " +
                                   Placement("plain", "native", false, {"a", "b"}) + ", " +
                                   Placement("video", "video", false, {"a", "b"});
    ASSERT_TRUE(Start(Catalogue(placements, {{"a", 0, true, true}, {"b", 0, true, true}})));
    // The fixture's constructor caches icons but no videos, so both files are added before the
    // first video request.
    PutInCache("video_a.mp4");
    PutInCache("video_b.mp4");
    // Two slots were asked for and one is filled: an excluded app leaves its slot empty.
    EXPECT_EQ(RequestAndShow("rewarded", 2), (Strings{"b"}));
    EXPECT_EQ(RequestAndShow("plain", 2), (Strings{"b", "a"}));
    service->RequestVideo("video", 0.0f);
    EXPECT_EQ(Ids(service->ShowVideo(0.0f)), (Strings{"b"}));
    // b is the sole candidate, so this second request has to restart the roll. Restarting must not
    // let a in.
    service->RequestVideo("video", 0.0f);
    EXPECT_EQ(Ids(service->ShowVideo(0.0f)), (Strings{"b"})) << "never the installed one, even after a rotation";
}

TEST_F(SelectionTest, CandidatesNeedTheirMediaAValueAboveTheMinimumAndAnAppInTheCatalogue) {
    // One app per reason. With a minimum of 2.0, noicon has no icon, cheap pays 1.0, and ghost is
    // listed by the placement but absent from the promos. c passes with 3.0, and free passes
    // because a value of 0 is exempt from the minimum.
    const std::string placement = Placement("p", "native", false, {"noicon", "cheap", "ghost", "c", "free"});
    ASSERT_TRUE(Start(Catalogue(placement, {{"noicon", 0, false}, {"cheap", 1.0f}, {"c", 3.0f}, {"free", 0}})));
    PutInCache("icon_free.png");
    ASSERT_TRUE(service->RequestNative("p", 5, 2.0f));
    EXPECT_EQ(Ids(service->ShowNative(0.0f)), (Strings{"c", "free"}));
    EXPECT_FALSE(service->RequestNative("p", 0, 0.0f)) << "no slot, nothing selected";
    EXPECT_FALSE(service->IsNativeReady());
}

TEST_F(SelectionTest, DisplayLimitsLastOneUtcDayAndResetAtTheNextDaysFirstStart) {
    ASSERT_TRUE(Start(Catalogue(Placement("p", "native", true, {"a"}, 2), {{"a"}})));
    std::vector<std::string> errors;
    // Subscribed before the first request, so the single error expected below also proves that the
    // two successful requests raised none.
    service->OnCrosspromoNativeError.Subscribe([&](const std::string& error) { errors.push_back(error); });
    EXPECT_EQ(RequestAndShow("p", 1), (Strings{"a"}));
    EXPECT_EQ(RequestAndShow("p", 1), (Strings{"a"}));
    // The limit is 2 and two displays are counted, so the third request finds no candidate.
    EXPECT_FALSE(service->RequestNative("p", 1, 0.0f));
    EXPECT_EQ(errors, (Strings{"No suitable promotion found"}));
    EXPECT_EQ(Ids(service->ShowNative(0.0f)), Strings{}) << "the selection became empty";

    host.StepFrame(12 * 3600.0);  // 12:00, same day
    ASSERT_TRUE(Restart());
    EXPECT_FALSE(service->RequestNative("p", 1, 0.0f)) << "a restart on the same day keeps the counts";

    // The daily reset belongs to the start of the service. Passing midnight does not free the app
    // until Restart runs.
    host.StepFrame(12 * 3600.0);  // midnight
    EXPECT_FALSE(service->RequestNative("p", 1, 0.0f)) << "a run that spans midnight keeps its counts";
    ASSERT_TRUE(Restart());
    EXPECT_EQ(RequestAndShow("p", 1), (Strings{"a"}));
}

TEST_F(SelectionTest, AStartWithoutTheCatalogueLeavesTheDaysResetToTheNextStartThatReadsIt) {
    const std::string catalogue = Catalogue(Placement("p", "native", true, {"a"}, 1), {{"a"}});
    ASSERT_TRUE(Start(catalogue));
    EXPECT_EQ(RequestAndShow("p", 1), (Strings{"a"}));
    EXPECT_FALSE(service->RequestNative("p", 1, 0.0f)) << "shown as often as allowed today";

    // The first restart of the new day gets a server error and has no placements to reset. If it
    // still marked the day as done, the second restart would skip the reset and a would stay at
    // its limit of 1.
    host.StepFrame(24 * 3600.0);  // the next day
    FailCatalogue();
    ASSERT_TRUE(Restart());
    Serve(CatalogueFile, catalogue, "application/json");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(RequestAndShow("p", 1), (Strings{"a"})) << "the day's reset waited for a catalogue to reset";
}

TEST_F(SelectionTest, ShowingAVideoKeepsOnlyAppsThatPayMoreThanTheInterstitial) {
    struct Case {
        float ecpm;
        float minimum;
        bool shown;
    };
    // The comparison is strict: 3.5 beats 3.0, while an equal 3.0 does not. An app with value 0 is
    // shown whatever the minimum.
    for (const Case c : {Case{2.0f, 3.0f, false}, Case{0.0f, 3.0f, true}, Case{3.5f, 3.0f, true}, Case{3.0f, 3.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.ecpm << " over " << c.minimum);
        // A new store per case drops the previous display count and roll; otherwise the third case
        // would read a count of 2 instead of 1.
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        PutInCache("video_v.mp4");
        // There is no service on the first pass. Later passes destroy the old one and step a frame
        // before Start asks for the instance again, as Restart does.
        if (service != nullptr) Platform::Destroy(&service->GetGameObject());
        host.StepFrame();
        ASSERT_TRUE(Start(Catalogue(Placement("video", "video", false, {"v"}), {{"v", c.ecpm, false, true}})));
        // Requested with a minimum of 0, so v is selected in all four cases and the filtering
        // under test happens in ShowVideo.
        ASSERT_TRUE(service->RequestVideo("video", 0.0f));
        const std::size_t impressionsBefore = ImpressionCount("v");
        const Crosspromo::Apps shown = service->ShowVideo(c.minimum);
        EXPECT_EQ(Ids(shown), c.shown ? Strings{"v"} : Strings{});
        EXPECT_EQ(service->IsVideoReady(), c.shown);
        EXPECT_EQ(AppOf("v")->Status, c.shown ? CrosspromoAppStatus::Displayed : CrosspromoAppStatus::None);
        EXPECT_EQ(Platform::PreferenceStore::Shared().GetInt("cp_displays_video_v"), c.shown ? 1 : 0);
        // For a hidden app this condition holds at once. The extra frames that follow give a
        // surplus impression time to arrive before the exact comparison.
        ASSERT_TRUE(PumpUntil([&] { return ImpressionCount("v") >= impressionsBefore + (c.shown ? 1u : 0u); }));
        PumpFrames();
        EXPECT_EQ(ImpressionCount("v") - impressionsBefore, c.shown ? 1u : 0u);
    }
}

TEST_F(SelectionTest, RequestsThatCannotBeServedChangeNothing) {
    service = &Crosspromo::Instance();
    EXPECT_FALSE(service->RequestNative("p", 1, 0.0f));
    EXPECT_TRUE(log.Contains(Level::Warning, "Crosspromo module has not been initialized"));

    ASSERT_TRUE(Start(Catalogue(Placement("p", "native", false, {"a"}) + ", " + Placement("v", "video", false, {"a"}),
                                {{"a"}})));
    ASSERT_TRUE(service->RequestNative("p", 1, 0.0f));
    // A wrong type or an unknown placement is turned down before the selection is touched, so the
    // one made for "p" survives. A valid request that finds no candidate empties it instead.
    EXPECT_FALSE(service->RequestNative("v", 1, 0.0f));
    EXPECT_TRUE(log.Contains(Level::Warning, "This placement is not suitable for the selected type : v"));
    EXPECT_FALSE(service->RequestNative("nowhere", 1, 0.0f));
    EXPECT_TRUE(log.Contains(Level::Warning, "Unknown crosspromo placement : nowhere"));
    EXPECT_TRUE(service->IsNativeReady()) << "the earlier selection stays";

    std::vector<std::string> videoErrors;
    service->OnCrosspromoVideoError.Subscribe([&](const std::string& error) { videoErrors.push_back(error); });
    // The placement has the right type, so this request gets as far as choosing an app and reports
    // through the error event.
    EXPECT_FALSE(service->RequestVideo("v", 0.0f)) << "a has no video";
    EXPECT_EQ(videoErrors, (Strings{"No suitable promotion found"}));

    // A second Setup is refused with a warning and must not raise the ready event again.
    service->Setup("en", "US");
    EXPECT_TRUE(log.Contains(Level::Warning, "Crosspromo module as already been initialized"));
    EXPECT_EQ(readyCount, 1);
}

TEST_F(SelectionTest, AFailedCatalogueLeavesAnInitialisedServiceWithNothingToPromote) {
    // A failed download still completes the start and raises ready once, so callers waiting for it
    // are not stuck; later requests find no placements.
    ASSERT_TRUE(StartService());  // nothing is served: 404
    EXPECT_TRUE(service->Initialized());
    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(log.Contains(Level::Warning, "Crosspromo init error : [404] HTTP/1.1 404 Not Found"));
    for (const std::string placement : {"p", "q"}) {
        EXPECT_FALSE(service->RequestNative(placement, 1, 0.0f));
        EXPECT_TRUE(log.Contains(Level::Warning, "Unknown crosspromo placement : " + placement));
    }
    EXPECT_FALSE(service->RequestVideo("v", 0.0f));
    EXPECT_EQ(service->GetPendingReward(), std::nullopt);
}

}  // namespace

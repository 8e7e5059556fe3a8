/*
 * Follows a click on a promoted app to its end: the store page opens or the installed app is
 * launched, and the outcome is reported when the game regains focus or starts again. The icons are
 * put in the cache beforehand, so a selection can be clicked without waiting for downloads. The
 * bridge decides which apps count as present and records what was opened or launched. Between
 * click and reward the state lives in the cp_pending_install preference as app|placement, which
 * the tests also write themselves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "crosspromo/service/service_fixture.h"

namespace {

using namespace CrosspromoTests;
using Platform::Log::Level;
using Strings = std::vector<std::string>;

struct Installed {
    std::string app;
    std::string placement;
    std::optional<CrosspromoReward> reward;
    bool operator==(const Installed&) const = default;
};

class ClicksTest : public ServiceTest {
protected:
    ClicksTest() {
        for (const char* id : {"a", "b"}) PutInCache(std::string("icon_") + id + ".png");
    }

    // Both placements offer the same two apps; coins pays 50 and endgame pays nothing, so a test
    // chooses the reward by the placement it requests.
    std::string PlacementsCatalogue() const {
        const std::string placements =
            Placement("coins", "native", true, {"a", "b"}, 0, 50) + ", " + Placement("endgame", "native", false, {"a", "b"});
        return Catalogue(placements, {{"a"}, {"b"}});
    }

    bool StartWithPlacements() {
        if (!Start(PlacementsCatalogue())) return false;
        Subscribe();
        return true;
    }

    void Subscribe() {
        // The placement is copied during the event, because the app object is shared and a later
        // request can change its CurrentPlacement.
        service->OnCrosspromoAppInstalled.Subscribe([this](const CrosspromoApp& app, const std::optional<CrosspromoReward>& reward) {
            installed.push_back({app.Id, app.CurrentPlacement, reward});
        });
        service->OnCrosspromoAppOpened.Subscribe([this](const CrosspromoApp& app) { opened.push_back(app.Id); });
    }

    // Losing and regaining focus stands for the player's trip to the store or the other app; the
    // service settles its last click on the return.
    void ComeBack() {
        host.GetEngine().SendApplicationFocus(false);
        host.GetEngine().SendApplicationFocus(true);
    }

    // The fallback tells a key that was never written, absent, from one that was cleared, which
    // reads as an empty string.
    std::string Pending() const { return Platform::PreferenceStore::Shared().GetString("cp_pending_install", "absent"); }

    std::vector<Installed> installed;
    Strings opened;
};

TEST_F(ClicksTest, AStorePageVisitIsRewardedOnceTheAppIsInstalled) {
    ASSERT_TRUE(StartWithPlacements());
    ASSERT_TRUE(service->RequestNative("coins", 1, 0.0f));
    ASSERT_EQ(Ids(service->ShowNative(0.0f)), Strings{"a"});
    service->InstallOrPlayNative("a");
    EXPECT_EQ(bridge->opened, Strings{"https://store.example/a"});
    EXPECT_EQ(Pending(), "a|coins");
    EXPECT_EQ(AppOf("a")->Status, CrosspromoAppStatus::Clicked);

    // A return without the install changes nothing: the click stays open, so the later return can
    // still pay.
    ComeBack();
    EXPECT_TRUE(installed.empty()) << "still not installed";
    EXPECT_EQ(AppOf("a")->Status, CrosspromoAppStatus::Clicked);

    bridge->answering = {"com.vantle.a"};
    ComeBack();
    EXPECT_EQ(installed, (std::vector<Installed>{{"a", "coins", CrosspromoReward{"coins", 50}}}));
    EXPECT_TRUE(AppOf("a")->Installed);
    EXPECT_EQ(AppOf("a")->Status, CrosspromoAppStatus::None);
    EXPECT_EQ(Pending(), "");
    // The reward cleared the pending value, so another return finds nothing to pay.
    ComeBack();
    EXPECT_EQ(installed.size(), 1u);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ClicksTest, AnInstallFromAPlacementWithoutRewardPaysNothing) {
    ASSERT_TRUE(StartWithPlacements());
    ASSERT_TRUE(service->RequestNative("endgame", 1, 0.0f));
    service->InstallOrPlayNative("a");
    // This test makes the app present through installed, the one before through answering; either
    // is enough for the service to see the install.
    bridge->installed = {"com.vantle.a"};
    ComeBack();
    // The event is still raised, with an empty reward instead of one of amount 0.
    EXPECT_EQ(installed, (std::vector<Installed>{{"a", "endgame", std::nullopt}}));
}

TEST_F(ClicksTest, AnInstalledAppIsLaunchedAndItsOpeningReported) {
    bridge->answering = {"com.vantle.b"};
    ASSERT_TRUE(StartWithPlacements());
    ASSERT_TRUE(service->RequestNative("endgame", 2, 0.0f));
    // An older click on a is planted so that the launch of b has something to clear.
    Platform::PreferenceStore::Shared().SetString("cp_pending_install", "a|coins");
    service->InstallOrPlayNative("b");
    EXPECT_EQ(bridge->launched, Strings{"com.vantle.b"});
    EXPECT_TRUE(bridge->opened.empty());
    EXPECT_EQ(Pending(), "") << "a launch clears the pending install";
    ComeBack();
    EXPECT_EQ(opened, Strings{"b"});
    EXPECT_EQ(AppOf("b")->Status, CrosspromoAppStatus::None);
    ComeBack();
    EXPECT_EQ(opened, Strings{"b"});
}

TEST_F(ClicksTest, AnAppThatCannotBeLaunchedSendsThePlayerToItsStorePage) {
    bridge->answering = {"com.vantle.b"};
    // The app answers as present but its launch fails, so the service logs the error, opens the
    // store page instead and takes back its Installed mark.
    bridge->launchFailure = "no application entry for com.vantle.b";
    ASSERT_TRUE(StartWithPlacements());
    ASSERT_TRUE(service->RequestNative("endgame", 2, 0.0f));
    service->InstallOrPlayNative("b");
    EXPECT_TRUE(log.Contains(Level::Error, "no application entry for com.vantle.b"));
    EXPECT_EQ(bridge->opened, Strings{"https://store.example/b"});
    EXPECT_FALSE(AppOf("b")->Installed);
}

TEST_F(ClicksTest, OnlyAClickOnTheCurrentSelectionCounts) {
    ASSERT_TRUE(StartWithPlacements());
    service->InstallOrPlayNative("a");
    EXPECT_TRUE(bridge->opened.empty()) << "nothing selected yet";
    ASSERT_TRUE(service->RequestNative("coins", 1, 0.0f));
    service->ShowNative(0.0f);
    ASSERT_TRUE(service->RequestNative("coins", 1, 0.0f));  // the rotation moves on to b
    service->InstallOrPlayNative("a");
    // b is selected at this point, but as a native app, so a click on a video does not count for
    // it.
    service->InstallOrPlayVideo("b");
    service->InstallOrPlayNative("nobody");
    EXPECT_TRUE(bridge->opened.empty());
    EXPECT_EQ(Pending(), "absent");
    service->InstallOrPlayNative("b");
    EXPECT_EQ(bridge->opened, Strings{"https://store.example/b"});
}

TEST_F(ClicksTest, OnlyWebAddressesAreOpenedAsStorePages) {
    const std::string placement = Placement("p", "native", false, {"x"});
    std::string catalogue = Catalogue(placement, {{"x"}});
    // The quotes belong to the searched text, so the whole JSON string is exchanged and the empty
    // tracker still gives a valid catalogue.
    const std::string web = "\"https://store.example/x\"";
    // The last address shows that the scheme is compared without regard to case; it is opened
    // exactly as written.
    for (const std::string tracker : {"file:///etc/passwd", "javascript:alert(1)", "-a", "", "HTTPS://store.example/x"}) {
        SCOPED_TRACE(tracker);
        // Each round starts afresh with empty preferences and no service. The frame is stepped so
        // that the destruction takes effect before Start brings up the next one.
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        if (service != nullptr) Platform::Destroy(&service->GetGameObject());
        host.StepFrame();
        bridge->opened.clear();
        std::string edited = catalogue;
        edited.replace(edited.find(web), web.size(), "\"" + tracker + "\"");
        PutInCache("icon_x.png");
        ASSERT_TRUE(Start(edited));
        ASSERT_TRUE(service->RequestNative("p", 1, 0.0f));
        service->InstallOrPlayNative("x");
        if (tracker.starts_with("HTTPS")) {
            EXPECT_EQ(bridge->opened, Strings{tracker});
        } else {
            EXPECT_TRUE(bridge->opened.empty());
            EXPECT_TRUE(log.Contains(Level::Warning, "Crosspromo click tracker is not an http or https address : x"));
        }
    }
}

TEST_F(ClicksTest, AnInstallWhileTheGameWasClosedIsPaidAtTheNextStartOnly) {
    ASSERT_TRUE(StartWithPlacements());
    ASSERT_TRUE(service->RequestNative("coins", 1, 0.0f));
    service->InstallOrPlayNative("a");
    EXPECT_EQ(service->GetPendingReward(), std::nullopt) << "not installed yet; the pending install is consumed";
    EXPECT_EQ(Pending(), "");

    // The question above used up the stored click, so it is written again to play the part of an
    // install made while the game was closed.
    Platform::PreferenceStore::Shared().SetString("cp_pending_install", "a|coins");
    bridge->installed = {"com.vantle.a"};
    ASSERT_TRUE(Restart());
    EXPECT_EQ(service->GetPendingReward(), (CrosspromoReward{"coins", 50}));
    EXPECT_TRUE(AppOf("a")->Installed);
    EXPECT_EQ(AppOf("a")->CurrentPlacement, "coins");
    EXPECT_EQ(service->GetPendingReward(), std::nullopt);

    // In turn: an unknown placement, an unknown app, a placement without reward, no separator, one
    // separator too many. None pays, and each is cleared all the same, so a useless value is not
    // tried again.
    for (const std::string pending : {"a|elsewhere", "ghost|coins", "a|endgame", "a", "a|coins|x"}) {
        Platform::PreferenceStore::Shared().SetString("cp_pending_install", pending);
        EXPECT_EQ(service->GetPendingReward(), std::nullopt) << pending;
        EXPECT_EQ(Pending(), "") << pending;
    }
}

TEST_F(ClicksTest, NoPendingRewardBeforeTheCatalogueIsIn) {
    Platform::PreferenceStore::Shared().SetString("cp_pending_install", "a|coins");
    bridge->installed = {"com.vantle.a"};
    // The service exists but Setup has not been called; the question must leave the click
    // untouched, since it cannot be judged yet.
    service = &Crosspromo::Instance();
    EXPECT_EQ(service->GetPendingReward(), std::nullopt);
    EXPECT_EQ(Pending(), "a|coins") << "kept for the answer once the service is up";
}

TEST_F(ClicksTest, AStartWithoutTheCatalogueKeepsThePendingInstallForTheNextStart) {
    ASSERT_TRUE(StartWithPlacements());
    ASSERT_TRUE(service->RequestNative("coins", 1, 0.0f));
    service->InstallOrPlayNative("a");
    bridge->installed = {"com.vantle.a"};

    // The restart finishes without a catalogue. Against a known catalogue an unmatched click is
    // cleared, but here it is kept, because the placement may well exist once the catalogue can be
    // read.
    FailCatalogue();
    ASSERT_TRUE(Restart());
    EXPECT_EQ(service->GetPendingReward(), std::nullopt) << "an unknown catalogue names no reward";
    EXPECT_EQ(Pending(), "a|coins") << "kept for a start that reads the catalogue";

    Serve(CatalogueFile, PlacementsCatalogue(), "application/json");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(service->GetPendingReward(), (CrosspromoReward{"coins", 50}));
}

}  // namespace

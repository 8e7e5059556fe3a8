/*
 * Pins down how rolls, display counts, the reset date and the pending install are kept in a
 * preference store. The tests write through CrosspromoStorage and read the raw keys back, so key
 * names and value formats are part of what is checked. Most run on an in-memory store with a host
 * clock they can advance. The last one reopens a file to see what was persisted.
 */
#include "crosspromo/storage/crosspromo_storage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/store/preferences.h"
#include "support/temporary_folder.h"

namespace {

using Tandrel::Crosspromo::Internal::Storage::CrosspromoStorage;

class CrosspromoStorageTest : public ::testing::Test {
protected:
    // Starts at 2026-01-01 00:00:00 UTC; minute-long frames cross a day quickly.
    Platform::HeadlessHost host{{.frameSeconds = 60.0}};
    // Declared before storage, which is built from a reference to it; members are created in this
    // order and destroyed in reverse.
    std::unique_ptr<Platform::PreferenceStore> store = Platform::PreferenceStore::InMemory();
    CrosspromoStorage storage{*store};
};

TEST_F(CrosspromoStorageTest, RollsAreKeptPerPlacementAndInstallState) {
    EXPECT_EQ(CrosspromoStorage::GetRollName("p", true), "cp_roll_installed_p");
    EXPECT_EQ(CrosspromoStorage::GetRollName("p", false), "cp_roll_notinstalled_p");
    EXPECT_TRUE(storage.GetRoll("p", false).empty());

    storage.AddToRoll("p", "a", false);
    storage.AddToRoll("p", "b", false);
    storage.AddToRoll("p", "a", false);
    storage.AddToRoll("p", "c", true);
    // A roll is one string of ids joined by "|" in the order they were added. Adding a a second
    // time leaves it unchanged.
    EXPECT_EQ(store->GetString("cp_roll_notinstalled_p"), "a|b");
    EXPECT_EQ(storage.GetRoll("p", false), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(storage.IsInRoll("p", "b", false));
    EXPECT_FALSE(storage.IsInRoll("p", "c", false));
    EXPECT_TRUE(storage.IsInRoll("p", "c", true));
    EXPECT_FALSE(storage.IsInRoll("q", "a", false));

    storage.ClearRoll("p", false);
    // Clearing removes the key itself, and the installed roll of the same placement is untouched.
    EXPECT_FALSE(store->Has("cp_roll_notinstalled_p"));
    EXPECT_TRUE(storage.IsInRoll("p", "c", true));
    // An empty roll must read back as no ids, not as one empty id.
    storage.SetRoll("p", {}, true);
    EXPECT_TRUE(storage.GetRoll("p", true).empty());
}

TEST_F(CrosspromoStorageTest, DisplayLimits) {
    EXPECT_FALSE(storage.HasReachedDisplayLimit("p", "a", 1)) << "nothing counted yet";
    storage.AddDisplay("p", "a");
    EXPECT_EQ(store->GetInt("cp_displays_p_a"), 1);
    storage.AddDisplay("p", "a");
    struct Case {
        int max;
        bool reached;
    };
    // The count is 2 here. A limit is reached when the count is at least the maximum, so 1 and 2
    // are reached and 3 is not; zero or less means no limit.
    for (const Case c : {Case{0, false}, Case{-3, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
        EXPECT_EQ(storage.HasReachedDisplayLimit("p", "a", c.max), c.reached) << c.max;
    }
    EXPECT_FALSE(storage.HasReachedDisplayLimit("other", "a", 1));
    storage.ClearDisplay("p", "a");
    EXPECT_FALSE(storage.HasReachedDisplayLimit("p", "a", 1));

    // Starts at the largest value, where one more increment would overflow.
    store->SetInt("cp_displays_p_b", INT32_MAX);
    storage.AddDisplay("p", "b");
    EXPECT_EQ(store->GetInt("cp_displays_p_b"), INT32_MAX) << "a count never wraps around";
}

TEST_F(CrosspromoStorageTest, TheDailyResetIsDueOncePerUtcDay) {
    // The call both answers and records today's date, so asking has a side effect: whoever gets
    // true has to do the reset, as the next call that day returns false.
    EXPECT_TRUE(storage.ShouldResetDisplayLimit());
    EXPECT_EQ(store->GetString("cp_displays_date"), "2026-01-01");
    EXPECT_FALSE(storage.ShouldResetDisplayLimit());
    // 23 hours and 3599 seconds make 86,399 seconds, one short of a full day; the next step lands
    // exactly on midnight.
    host.Advance(23.0 * 3600.0 + 3599.0);
    EXPECT_FALSE(storage.ShouldResetDisplayLimit()) << "23:59:59 is still the same day";
    host.Advance(1.0);
    EXPECT_TRUE(storage.ShouldResetDisplayLimit());
    EXPECT_EQ(store->GetString("cp_displays_date"), "2026-01-02");
    EXPECT_FALSE(storage.ShouldResetDisplayLimit());
}

TEST_F(CrosspromoStorageTest, PendingInstall) {
    // Filled beforehand to show that a failed read clears both outputs instead of leaving old
    // values.
    std::string app = "stale";
    std::string placement = "stale";
    EXPECT_FALSE(storage.GetPendingInstall(app, placement));
    EXPECT_TRUE(app.empty() && placement.empty());

    storage.SavePendingInstall("lexiq", "freecoins");
    EXPECT_EQ(store->GetString("cp_pending_install"), "lexiq|freecoins");
    ASSERT_TRUE(storage.GetPendingInstall(app, placement));
    EXPECT_EQ(app, "lexiq");
    EXPECT_EQ(placement, "freecoins");

    // Saving with either id empty cancels the earlier pending install. The "absent" default shows
    // that the key stays, holding an empty string.
    for (const auto& [appId, placementId] : std::vector<std::pair<std::string, std::string>>{{"", "p"}, {"a", ""}}) {
        storage.SavePendingInstall("lexiq", "freecoins");
        storage.SavePendingInstall(appId, placementId);
        EXPECT_EQ(store->GetString("cp_pending_install", "absent"), "");
        EXPECT_FALSE(storage.GetPendingInstall(app, placement));
    }
    // A stored value must split into exactly two parts; three are rejected as a whole.
    store->SetString("cp_pending_install", "a|b|c");
    EXPECT_FALSE(storage.GetPendingInstall(app, placement));
    EXPECT_TRUE(app.empty() && placement.empty());
}

TEST(CrosspromoStorageOnDisk, EveryWriteIsOnDiskAtOnce) {
    TestSupport::TemporaryFolder folder;
    Platform::HeadlessHost host;
    {
        // The inner block ends this store's life before the same file is opened again.
        auto store = Platform::PreferenceStore::Open(folder / "prefs.db");
        CrosspromoStorage storage(*store);
        storage.AddToRoll("p", "a", false);
        storage.AddDisplay("p", "a");
        // Called for the date it writes, not for its answer. The clock does not move afterwards,
        // so the reopened store must say that no reset is due.
        storage.ShouldResetDisplayLimit();
        storage.SavePendingInstall("a", "p");
        // Dropped without a Save of its own, as a killed game would leave it.
    }
    auto reopened = Platform::PreferenceStore::Open(folder / "prefs.db");
    CrosspromoStorage storage(*reopened);
    EXPECT_TRUE(storage.IsInRoll("p", "a", false));
    EXPECT_TRUE(storage.HasReachedDisplayLimit("p", "a", 1));
    EXPECT_FALSE(storage.ShouldResetDisplayLimit());
    std::string app;
    std::string placement;
    EXPECT_TRUE(storage.GetPendingInstall(app, placement));
}

}  // namespace

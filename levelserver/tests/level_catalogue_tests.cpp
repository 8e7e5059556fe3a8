/*
 * Tests how a catalogue that answers from memory takes up new content from a store file. Two
 * stores are open on the same file: an import through the catalogue's own store shows at once,
 * while one through the other store shows only after RefreshIfChanged. Player posts written to
 * that file must leave the content version as it was, and an import must raise it.
 */
#include "level_catalogue.h"

#include "pack_import.h"
#include "server_fixture.h"

#include "build_settings.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using LevelServer::LevelCatalogue;
using LevelServer::LevelStore;
using LevelServerTests::WritePack;

// The theme is pasted in unescaped, so it must hold no quote or backslash. The level names no id
// and gets en-001 from its position.
std::string OneLevelPack(const std::string& theme) {
    return R"({"lang": "en", "levels": [{"theme": ")" + theme +
           R"(", "mode": "normal", "answers": ["a1", "a2", "a3", "a4", "a5", "a6", "a7"]}]})";
}

// The folder is declared first so that it is destroyed last, after both stores have let go of the
// file inside it.
struct TwoProcesses {
    TestSupport::TemporaryFolder folder;
    // The server's store and, on the same file, the store of a separate import.
    LevelStore served{folder / "levels.db"};
    LevelStore importer{folder / "levels.db"};

    void Import(LevelStore& store, const std::string& theme) {
        LevelServer::ImportPacks(store, {WritePack(folder, "en.json", OneLevelPack(theme))}, BuildSettings::ContentKey);
    }
};

TEST(LevelCatalogue, AChangeThroughItsOwnStoreIsServedAtOnce) {
    TwoProcesses stores;
    stores.Import(stores.served, "old");
    LevelCatalogue catalogue(stores.served);
    EXPECT_EQ(catalogue.Find("en", "US", 0)->level.theme, "old");
    stores.Import(stores.served, "new");
    // The lower-case country finds the same level as US did above.
    EXPECT_EQ(catalogue.Find("en", "us", 0)->level.theme, "new");
    EXPECT_TRUE(catalogue.HasLevel("en-001"));
    // The import through the catalogue's own store is already taken up, so nothing is left to
    // reload.
    EXPECT_FALSE(catalogue.RefreshIfChanged());
}

TEST(LevelCatalogue, AChangeByAnotherProcessIsServedFromTheNextRefresh) {
    TwoProcesses stores;
    stores.Import(stores.served, "old");
    LevelCatalogue catalogue(stores.served);
    const auto held = catalogue.Find("en", "US", 0);
    stores.Import(stores.importer, "new");
    // Requests read memory only, so they see the old level until the version is read.
    EXPECT_EQ(catalogue.Find("en", "US", 0)->level.theme, "old");
    EXPECT_TRUE(catalogue.RefreshIfChanged());
    EXPECT_EQ(catalogue.Find("en", "US", 0)->level.theme, "new");
    EXPECT_NE(catalogue.Find("en", "US", 0)->record.find(R"("media":"new")"), std::string::npos);
    // A level handed out before the reload stays whole.
    EXPECT_EQ(held->level.theme, "old");
    EXPECT_FALSE(catalogue.RefreshIfChanged());
}

TEST(LevelCatalogue, PostsDoNotMoveTheContentVersion) {
    TwoProcesses stores;
    stores.Import(stores.served, "old");
    const std::int64_t version = stores.served.ContentVersion();
    const LevelServer::PlayerPost posts[] = {LevelServer::AnswerPost{"en-001", "en", "US", {"A1"}},
                                             LevelServer::VotePost{"en-001", true}};
    stores.importer.AddPosts(posts);
    EXPECT_EQ(stores.served.ContentVersion(), version);
    stores.Import(stores.importer, "new");
    // An import from the other store does move the version, which shows that the equality above is
    // not just a stale reading.
    EXPECT_GT(stores.served.ContentVersion(), version);
}

}  // namespace

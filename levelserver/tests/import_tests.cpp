#include "pack_import.h"

#include "server_fixture.h"

#include "build_settings.h"
#include "rules/toolkit.h"
#include "rules/models/level_response.h"
#include "level_record.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using LevelServer::ImportPacks;
using LevelServer::LevelStore;
using LevelServerTests::EnglishPackJson;
using LevelServerTests::WritePack;

constexpr const char* Key = "000102030405060708090a0b0c0d0e0f";

std::string OneLevelPack(const std::string& lang, const std::string& theme, const std::string& id = "") {
    return R"({"lang": ")" + lang + R"(", "levels": [{"theme": ")" + theme + R"(", "mode": "normal", )" +
           (id.empty() ? "" : R"("id": ")" + id + R"(", )") +
           R"("answers": ["a1", "a2", "a3", "a4", "a5", "a6", "a7"]}]})";
}

std::vector<std::string> Themes(LevelStore& store) {
    std::vector<std::string> themes;
    for (const auto& level : store.AllLevels()) {
        themes.push_back(level.lang + ":" + level.theme);
    }
    return themes;
}

TEST(PackImport, StoresTheLevelsInPackOrderWithTheAnswersEncrypted) {
    TestSupport::TemporaryFolder folder;
    LevelStore store(folder / "levels.db");
    const auto imported = ImportPacks(store, {WritePack(folder, "en.json", EnglishPackJson())}, Key);
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0].lang, "en");
    EXPECT_EQ(imported[0].levels, 3u);

    const auto level = store.LevelAt("en", 0);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->content, "Read a book,Watch TV,Sleep,Play games,Bake,Watch movies,Clean");
    EXPECT_EQ(level->encryptedContent.find("Read"), std::string::npos);
    EXPECT_EQ(store.LevelAt("en", 2)->id, "learn-colours");
    EXPECT_FALSE(store.LevelAt("en", 3));

    // Decrypted with the same key, the game gets the answers back.
    const auto record = Vantle::Models::LevelResponse::FromJson(LevelServer::LevelRecordJson(*level));
    EXPECT_EQ(Vantle::Appendix::Toolkit::Decrypt(record.answers, Key),
              u"Read a book,Watch TV,Sleep,Play games,Bake,Watch movies,Clean");
}

TEST(PackImport, ImportingALanguageAgainReplacesOnlyItsLevels) {
    TestSupport::TemporaryFolder folder;
    LevelStore store(folder / "levels.db");
    ImportPacks(store, {WritePack(folder, "en.json", OneLevelPack("en", "old")),
                        WritePack(folder, "fr.json", OneLevelPack("fr", "ancien"))}, Key);
    ImportPacks(store, {WritePack(folder, "en2.json", EnglishPackJson())}, Key);
    EXPECT_THAT(Themes(store), testing::ElementsAre("en:Name something people do on a rainy day",
                                                    "en:Name a pet", "en:Name a colour", "fr:ancien"));
}

TEST(PackImport, AFailedImportChangesNothing) {
    TestSupport::TemporaryFolder folder;
    LevelStore store(folder / "levels.db");
    ImportPacks(store, {WritePack(folder, "en.json", OneLevelPack("en", "kept"))}, Key);
    const auto good = WritePack(folder, "fr.json", OneLevelPack("fr", "nouveau"));
    const auto bad = WritePack(folder, "de.json", R"({"lang": "de", "levels": [{"theme": "x", "mode": "normal"}]})");
    EXPECT_THROW(ImportPacks(store, {good, bad}, Key), LevelServer::PackError);
    // Two packs of one language in one import.
    const auto second = WritePack(folder, "en-again.json", OneLevelPack("en", "other"));
    EXPECT_THROW(ImportPacks(store, {WritePack(folder, "en3.json", OneLevelPack("en", "new")), second}, Key),
                 LevelServer::PackError);
    // An id that a stored English level already owns.
    EXPECT_THROW(ImportPacks(store, {WritePack(folder, "it.json", OneLevelPack("it", "nuovo", "en-001"))}, Key),
                 LevelServer::DatabaseError);
    EXPECT_THROW(ImportPacks(store, {folder / "missing.json"}, Key), LevelServer::PackError);
    EXPECT_THAT(Themes(store), testing::ElementsAre("en:kept"));
}

}  // namespace

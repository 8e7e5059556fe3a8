/*
 * Checks what an import leaves in the level store and what it refuses. Small packs are written as
 * JSON into a temporary folder, imported under one fixed key into a new levels.db, and read back
 * by position, by id or as a full listing. Where the content matters, the server's record is
 * parsed by the game's model and decrypted, which ties both ends to one format. Many tests import
 * several times into the same store, because replacing and refusing depend on what is already
 * there; the order of those calls is part of the test.
 */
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

// The literal records in ALevelWithoutAlternativesKeepsItsRecordByteForByte depend on this value;
// the other tests only need the same key on both sides.
constexpr const char* Key = "000102030405060708090a0b0c0d0e0f";

// The arguments go into the JSON unescaped, so they must hold no quotes or backslashes. Without an
// id the member is left out and the import numbers the level itself, as in "fr-001".
std::string OneLevelPack(const std::string& lang, const std::string& theme, const std::string& id = "") {
    return R"({"lang": ")" + lang + R"(", "levels": [{"theme": ")" + theme + R"(", "mode": "normal", )" +
           (id.empty() ? "" : R"("id": ")" + id + R"(", )") +
           R"("answers": ["a1", "a2", "a3", "a4", "a5", "a6", "a7"]}]})";
}

// countries is a complete JSON array, such as ["MX", "ar"], and is inserted as it stands; the
// other arguments get their quotes here.
std::string RegionalPack(const std::string& region, const std::string& countries, const std::string& theme) {
    return R"({"lang": "es", "region": ")" + region + R"(", "countries": )" + countries +
           R"(, "levels": [{"theme": ")" + theme + R"(", "mode": "normal", "answers": ["a1", "a2", "a3", "a4", "a5", "a6", "a7"]}]})";
}

// Gives one "lang:theme" or "lang_region:theme" text per level, such as "es_419:latam". The order
// is that of AllLevels, and the tests compare it with ElementsAre, so a change in the store's
// sorting breaks them too.
std::vector<std::string> Themes(LevelStore& store) {
    std::vector<std::string> themes;
    for (const auto& level : store.AllLevels()) {
        themes.push_back(level.lang + (level.region.empty() ? "" : "_" + level.region) + ":" + level.theme);
    }
    return themes;
}

TEST(PackImport, StoresTheLevelsInPackOrderWithTheAnswersEncrypted) {
    TestSupport::TemporaryFolder folder;
    LevelStore store(folder / "levels.db");
    const auto imported = ImportPacks(store, {WritePack(folder, "en.json", EnglishPackJson())}, Key);
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0].name, "en");
    EXPECT_EQ(imported[0].levels, 3u);

    const auto level = store.LevelAt("en", "US", 0);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->content, "Read a book,Watch TV,Sleep,Play games,Bake,Watch movies,Clean");
    // The store also holds the answers in plain text, so this catches the same text landing in the
    // encrypted field.
    EXPECT_EQ(level->encryptedContent.find("Read"), std::string::npos);
    // Positions count from zero: 2 is the last of the three levels and 3 finds none.
    EXPECT_EQ(store.LevelAt("en", "US", 2)->id, "learn-colours");
    EXPECT_FALSE(store.LevelAt("en", "US", 3));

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
    // The file has another name than the first English one: what gets replaced follows from the
    // lang inside the pack.
    ImportPacks(store, {WritePack(folder, "en2.json", EnglishPackJson())}, Key);
    EXPECT_THAT(Themes(store), testing::ElementsAre("en:Name something people do on a rainy day",
                                                    "en:Name a pet", "en:Name a colour", "fr:ancien"));
}

TEST(PackImport, AlternativesAreStoredAndEncryptedBesideTheAnswers) {
    TestSupport::TemporaryFolder folder;
    LevelStore store(folder / "levels.db");
    const std::string pack = R"({"lang": "fr", "levels": [{"theme": "Animaux", "mode": "normal",
        "answers": ["Vache", "Cochon", "Poule", "Cheval", "Mouton", "Chèvre", "Canard"],
        "alternatives": [["la vache"], [], [], ["chevaux"], [], [], []]}]})";
    ImportPacks(store, {WritePack(folder, "fr.json", pack)}, Key);
    const auto level = store.LevelById("fr-001");
    ASSERT_TRUE(level);
    // Lists are matched to answers by position, so the empty ones must stay: "chevaux" is in the
    // fourth list because "Cheval" is the fourth answer. The text is compared exactly, hence also
    // the compact form without spaces.
    EXPECT_EQ(level->alternatives, R"([["la vache"],[],[],["chevaux"],[],[],[]])");
    EXPECT_EQ(level->encryptedAlternatives.find("chevaux"), std::string::npos);
    const auto record = Vantle::Models::LevelResponse::FromJson(LevelServer::LevelRecordJson(*level));
    EXPECT_EQ(Vantle::Appendix::Toolkit::Decrypt(record.alternatives, Key), u"[[\"la vache\"],[],[],[\"chevaux\"],[],[],[]]");
}

// Players with today's game must get the very bytes they got before alternatives existed; these
// records are what the server sent then, with this key.
TEST(PackImport, ALevelWithoutAlternativesKeepsItsRecordByteForByte) {
    // No store is involved: the records come straight from the parsed pack. The comparison needs
    // encryption that gives equal output for equal input, and it fails if the record gains a
    // member, even an empty one, or changes their alphabetical order.
    const auto pack = LevelServer::ParsePack(LevelServerTests::EnglishPackJson(), "en.json");
    const auto stored = LevelServer::EncryptPack(pack, Key);
    EXPECT_EQ(LevelServer::LevelRecordJson(stored.at(0)),
              R"({"answers":"8jgR0hgUoOQowWXceCF+p82NdY1XNQx9RW+vVkLCJAtR0/5u2QCfljuaioYz5r4JaxPEKRDuROfuFgKShuzS/Q==",)"
              R"("id":"en-001","indexBackground":0,"lang":"en","media":"Name something people do on a rainy day",)"
              R"("mode":"normal","preanswer":[6],"prejoker":2,"rank":0,"stats":true,"type":"text"})");
    // A level with no revealed answers still sends an empty preanswer list, whereas missing
    // alternatives leave no trace in the record.
    EXPECT_EQ(LevelServer::LevelRecordJson(stored.at(1)),
              R"({"answers":"T9vnS4xBeombAUrD5kRyIsZdiqfBHl8CBedpVHXoKZeA6Q/m1XeDL0aLVAATXD+2","id":"en-002",)"
              R"("indexBackground":1,"lang":"en","media":"Name a pet","mode":"predictive","preanswer":[],)"
              R"("prejoker":0,"rank":1,"stats":false,"type":"text"})");
}

TEST(PackImport, APackReplacesOnlyItsOwnLanguageAndRegion) {
    TestSupport::TemporaryFolder folder;
    LevelStore store(folder / "levels.db");
    ImportPacks(store, {WritePack(folder, "es.json", OneLevelPack("es", "plain")),
                        WritePack(folder, "es_419.json", RegionalPack("419", R"(["MX", "ar"])", "latam"))}, Key);
    // Both packs are Spanish; for a country on its list the regional one wins over the plain one.
    EXPECT_EQ(store.LevelAt("es", "MX", 0)->id, "es_419-001");
    ImportPacks(store, {WritePack(folder, "es2.json", OneLevelPack("es", "plain again"))}, Key);
    EXPECT_THAT(Themes(store), testing::ElementsAre("es:plain again", "es_419:latam"));
    ImportPacks(store, {WritePack(folder, "es_419b.json", RegionalPack("419", R"(["CO"])", "latam again"))}, Key);
    EXPECT_THAT(Themes(store), testing::ElementsAre("es:plain again", "es_419:latam again"));
    // The region's new countries replace its old ones.
    EXPECT_EQ(store.Countries("es", "419"), (std::vector<std::string>{"CO"}));
    // Mexico is no longer on the region's list, so the lookup that found es_419-001 above now
    // falls back to the plain pack.
    EXPECT_EQ(store.LevelAt("es", "MX", 0)->theme, "plain again");
}

TEST(PackImport, ACountryServedByTwoRegionalPacksOfALanguageIsRefused) {
    TestSupport::TemporaryFolder folder;
    LevelStore store(folder / "levels.db");
    const auto latam = WritePack(folder, "es_419.json", RegionalPack("419", R"(["MX", "AR"])", "latam"));
    // Written in lower case on purpose of the check: the clash must be found, and reported as MX,
    // whatever the case in the file.
    const auto mexico = WritePack(folder, "es_MX.json", RegionalPack("MX", R"(["mx"])", "mexico"));
    EXPECT_THAT([&] { ImportPacks(store, {latam, mexico}, Key); },
                testing::ThrowsMessage<LevelServer::DatabaseError>(
                    testing::HasSubstr("the country MX of the es_MX pack already gets the es_419 levels")));
    // The same clash again, this time against a region stored by an earlier import. That this
    // import succeeds also shows that the refused one left no es_MX levels behind to claim the
    // country.
    ImportPacks(store, {latam}, Key);
    EXPECT_THROW(ImportPacks(store, {mexico}, Key), LevelServer::DatabaseError);
    EXPECT_THAT(Themes(store), testing::ElementsAre("es_419:latam"));
    // Another language may list the same country.
    ImportPacks(store, {WritePack(folder, "pt_BR.json", R"({"lang": "pt", "region": "BR", "countries": ["MX"], "levels": [)"
                                                          R"({"theme": "t", "mode": "normal", "answers": ["a1", "a2", "a3", "a4", "a5", "a6", "a7"]}]})")},
                Key);
    // The generated id carries the region as well, which keeps it apart from the "pt-001" of a
    // plain pack.
    EXPECT_EQ(store.LevelAt("pt", "MX", 0)->id, "pt_BR-001");
}

TEST(PackImport, AStoreFromBeforeRegionsKeepsItsLevelsAndPosts) {
    TestSupport::TemporaryFolder folder;
    {
        // The block ends the life of this connection before LevelStore opens the same file.
        LevelServer::Database old(folder / "levels.db");
        // These tables have no columns for region or alternatives. UNIQUE(lang, rank) matters as
        // well: it would refuse a plain and a regional level of one language at the same rank, so
        // adding columns alone would not be enough for regional packs.
        old.Execute(R"sql(
            CREATE TABLE levels(id TEXT PRIMARY KEY, lang TEXT NOT NULL, rank INTEGER NOT NULL, mode TEXT NOT NULL,
              theme TEXT NOT NULL, content TEXT NOT NULL, encrypted_content TEXT NOT NULL, prejoker INTEGER NOT NULL,
              preanswer TEXT NOT NULL, stats INTEGER NOT NULL, index_background INTEGER NOT NULL, UNIQUE(lang, rank));
            CREATE TABLE answer_posts(post INTEGER PRIMARY KEY, id_level TEXT NOT NULL, lang TEXT NOT NULL, country TEXT NOT NULL);
            CREATE TABLE posted_guesses(post INTEGER NOT NULL, position INTEGER NOT NULL, guess TEXT NOT NULL, PRIMARY KEY(post, position));
            CREATE TABLE votes(vote INTEGER PRIMARY KEY, id_level TEXT NOT NULL, liked INTEGER NOT NULL);
            INSERT INTO levels VALUES('en-001', 'en', 0, 'normal', 'old theme', 'a,b,c,d,e,f,g', 'QUJD', 1, '[6]', 1, 3);
            INSERT INTO answer_posts VALUES(1, 'en-001', 'en', 'US');
            INSERT INTO posted_guesses VALUES(1, 0, 'NAP');
        )sql");
    }
    // Opening the store is the only step that brings the old file up to date; what the old tables
    // lacked must then read as empty.
    LevelStore store(folder / "levels.db");
    const auto level = store.LevelAt("en", "US", 0);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->theme, "old theme");
    EXPECT_EQ(level->region, "");
    EXPECT_EQ(level->alternatives, "");
    EXPECT_EQ(level->preanswer, (std::vector<std::int32_t>{6}));
    EXPECT_EQ(store.AnswerPosts("en-001"), (std::vector<std::vector<std::string>>{{"NAP"}}));
    // An import must also work on the converted tables and replace the old level like any other.
    ImportPacks(store, {WritePack(folder, "en.json", OneLevelPack("en", "new theme"))}, Key);
    EXPECT_THAT(Themes(store), testing::ElementsAre("en:new theme"));
}

TEST(PackImport, AFailedImportChangesNothing) {
    TestSupport::TemporaryFolder folder;
    LevelStore store(folder / "levels.db");
    ImportPacks(store, {WritePack(folder, "en.json", OneLevelPack("en", "kept"))}, Key);
    // The valid pack comes first in the list, so an import that stored packs one by one would
    // leave "fr:nouveau" behind when the second fails.
    const auto good = WritePack(folder, "fr.json", OneLevelPack("fr", "nouveau"));
    const auto bad = WritePack(folder, "de.json", R"({"lang": "de", "levels": [{"theme": "x", "mode": "normal"}]})");
    EXPECT_THROW(ImportPacks(store, {good, bad}, Key), LevelServer::PackError);
    // Two packs of one language in one import.
    const auto second = WritePack(folder, "en-again.json", OneLevelPack("en", "other"));
    // The whole message is compared, and it must name the second file, not en3.json. Had en3.json
    // been applied before the refusal, "kept" would be gone.
    EXPECT_THAT([&] { ImportPacks(store, {WritePack(folder, "en3.json", OneLevelPack("en", "new")), second}, Key); },
                testing::ThrowsMessage<LevelServer::PackError>("en-again.json: a second pack for en"));
    // An id that a stored English level already owns.
    EXPECT_THROW(ImportPacks(store, {WritePack(folder, "it.json", OneLevelPack("it", "nuovo", "en-001"))}, Key),
                 LevelServer::DatabaseError);
    EXPECT_THROW(ImportPacks(store, {folder / "missing.json"}, Key), LevelServer::PackError);
    // One look after all four failures is enough, since any level they had added or removed would
    // show in this list.
    EXPECT_THAT(Themes(store), testing::ElementsAre("en:kept"));
}

}  // namespace

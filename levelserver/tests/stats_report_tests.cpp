/*
 * Feeds answer posts and votes into a store and checks the per-level report computed from it. Each
 * test gets a fresh store with the English pack, adds its own posts, calls CollectStats and picks
 * out levels to check. Guesses that match an answer are left out; the rest are grouped without
 * regard to case and counted once per post. The last test checks both output forms of WriteStats.
 */
#include "stats_report.h"

#include "server_fixture.h"

#include "build_settings.h"
#include "pack_import.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using LevelServer::CollectStats;
using LevelServer::GuessCount;
using LevelServer::LevelStats;

class StatsReport : public testing::Test {
protected:
    StatsReport() {
        LevelServer::ImportPacks(store_, {LevelServerTests::WritePack(folder_, "en.json", LevelServerTests::EnglishPackJson())},
                                 BuildSettings::ContentKey);
    }

    // The reference points into the given vector, which must outlive it. A missing id throws, so
    // the test fails instead of reading a wrong level.
    const LevelStats& Level(const std::vector<LevelStats>& stats, const std::string& id) {
        for (const LevelStats& level : stats) {
            if (level.id == id) return level;
        }
        throw std::out_of_range(id);
    }

    // Declared before store_, whose database lives inside it: the folder is created first and
    // destroyed last.
    TestSupport::TemporaryFolder folder_;
    LevelServer::LevelStore store_{folder_ / "levels.db"};
};

MATCHER_P2(Guess, text, players, "") { return arg.guess == text && arg.players == players; }

TEST_F(StatsReport, CountsPlaysVotesAndTheGuessesThatMatchedNothing) {
    // "SLEEPS" is a plural of an answer and "TV" matches nothing; "puddles" and "PUDDLES" are one
    // guess, counted once per player.
    store_.AddAnswerPost("en-001", "en", "US", {"SLEEPS", "PUDDLES", "puddles", "NAP"});
    store_.AddAnswerPost("en-001", "en", "GB", {"Puddles", "CLEAN", "tv"});
    store_.AddAnswerPost("en-001", "en", "US", {"tv", "nap"});
    // A post without guesses still counts as a play, which makes four.
    store_.AddAnswerPost("en-001", "en", "US", {});
    store_.AddVote("en-001", true);
    store_.AddVote("en-001", false);
    store_.AddVote("en-001", true);

    const auto stats = CollectStats(store_);
    ASSERT_EQ(stats.size(), 3u);
    const LevelStats& rainy = Level(stats, "en-001");
    EXPECT_EQ(rainy.plays, 4);
    EXPECT_EQ(rainy.votes.likes, 2);
    EXPECT_EQ(rainy.votes.dislikes, 1);
    // Two posts name each guess: puddles in the first and second, nap in the first and third, tv
    // in the second and third. With equal counts they stand in the order first seen, and each
    // shows its first spelling, hence PUDDLES and tv.
    EXPECT_THAT(rainy.unmatched, testing::ElementsAre(Guess("PUDDLES", 2), Guess("NAP", 2), Guess("tv", 2)));
    EXPECT_EQ(Level(stats, "en-002").plays, 0);
    EXPECT_TRUE(Level(stats, "en-002").unmatched.empty());
}

TEST_F(StatsReport, ALearningLevelListsWhatPlayersGuessed) {
    store_.AddAnswerPost("learn-colours", "en", "US", {"RED", "BLUE"});
    store_.AddAnswerPost("learn-colours", "en", "US", {"Blue"});
    const auto stats = CollectStats(store_);
    const auto& learning = Level(stats, "learn-colours");
    // There are no pack answers to match, so both guesses are listed; BLUE comes ahead of RED
    // because its count of 2 outranks 1.
    EXPECT_THAT(learning.unmatched, testing::ElementsAre(Guess("BLUE", 2), Guess("RED", 1)));
}

TEST_F(StatsReport, AGuessFoundThroughAnAlternativeIsMatched) {
    // The lists in alternatives run parallel to answers, so chevaux at index 3 belongs to Cheval.
    const std::string animals = R"({"theme": "Animaux", "mode": "normal",
        "answers": ["Vache", "Cochon", "Poule", "Cheval", "Mouton", "Chevre", "Canard"],
        "alternatives": [[], [], [], ["chevaux"], [], [], []]})";
    const std::string lights = R"({"theme": "Luces", "mode": "normal",
        "answers": ["Luz", "Sol", "Luna", "Vela", "Foco", "Lampara", "Estrella"]})";
    LevelServer::ImportPacks(
        store_, {LevelServerTests::WritePack(folder_, "fr.json", R"({"lang": "fr", "levels": [)" + animals + "]}"),
                 LevelServerTests::WritePack(folder_, "es.json", R"({"lang": "es", "levels": [)" + lights + "]}"),
                 LevelServerTests::WritePack(folder_, "es_419.json",
                                             R"({"lang": "es", "region": "419", "countries": ["MX"], "levels": [)" +
                                                 lights + "]}")},
        BuildSettings::ContentKey);
    store_.AddAnswerPost("fr-001", "fr", "FR", {"CHEVAUX", "chien"});
    store_.AddAnswerPost("es-001", "es", "ES", {"LUCES"});
    store_.AddAnswerPost("es_419-001", "es", "MX", {"LUCES"});
    const auto stats = CollectStats(store_);
    EXPECT_THAT(Level(stats, "fr-001").unmatched, testing::ElementsAre(Guess("chien", 1)));
    // Only Latin-American Spanish finds luz in luces, and the regional pack is judged as its players are.
    EXPECT_THAT(Level(stats, "es-001").unmatched, testing::ElementsAre(Guess("LUCES", 1)));
    EXPECT_TRUE(Level(stats, "es_419-001").unmatched.empty());
}

TEST_F(StatsReport, ShowsOnlyTheMostFrequentGuesses) {
    for (int player = 0; player < 8; ++player) {
        // Player p posts guess0 up to guessp, so guess g comes from 8 - g players: guess0 from 8,
        // guess7 from 1. The report keeps five, dropping guess5 to guess7 with counts 3, 2 and 1.
        std::vector<std::string> guesses;
        for (int g = 0; g <= player; ++g) guesses.push_back("guess" + std::to_string(g));
        store_.AddAnswerPost("en-002", "en", "US", guesses);
    }
    const auto stats = CollectStats(store_);
    const auto& pets = Level(stats, "en-002");
    EXPECT_THAT(pets.unmatched, testing::ElementsAre(Guess("guess0", 8), Guess("guess1", 7), Guess("guess2", 6),
                                                     Guess("guess3", 5), Guess("guess4", 4)));
}

TEST_F(StatsReport, WritesATableOrJson) {
    store_.AddAnswerPost("en-001", "en", "US", {"NAP"});
    store_.AddVote("en-001", false);
    const auto stats = CollectStats(store_);

    std::ostringstream table;
    LevelServer::WriteStats(stats, false, table);
    // Ids are left-aligned, counts right-aligned, and a row without guesses ends at the dislikes
    // with no trailing spaces. Levels nobody played are listed too.
    EXPECT_EQ(table.str(), "id             plays  likes  dislikes  unmatched guesses\n"
                           "en-001             1      0         1  NAP (1)\n"
                           "en-002             0      0         0\n"
                           "learn-colours      0      0         0\n");

    std::ostringstream json;
    LevelServer::WriteStats(stats, true, json);
    const auto parsed = nlohmann::json::parse(json.str());
    ASSERT_EQ(parsed.size(), 3u);
    // Parsed before comparing, so spacing and key order are free.
    EXPECT_EQ(parsed[0], nlohmann::json::parse(R"({"id":"en-001","lang":"en","rank":0,
        "theme":"Name something people do on a rainy day","plays":1,"likes":0,"dislikes":1,
        "unmatched":[{"guess":"NAP","players":1}]})"));
}

}  // namespace

#include "level_pack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LevelServer::LevelPack;
using LevelServer::PackError;
using LevelServer::ParsePack;

constexpr const char* Seven = R"(["Dog", "Cat", "Fish", "Hamster", "Rabbit", "Bird", "Guinea pig"])";

std::string PackWith(const std::string& level, const std::string& lang = "en") {
    return R"({"lang": ")" + lang + R"(", "levels": [)" + level + "]}";
}

std::string NormalLevel(const std::string& extra = "") {
    return R"({"theme": "Name a pet", "mode": "normal", "answers": )" + std::string(Seven) + extra + "}";
}

std::string ErrorOf(const std::string& json) {
    try {
        ParsePack(json, "en.json");
    } catch (const PackError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(LevelPack, OptionalMembersTakeTheirDefaults) {
    std::string levels;
    for (int i = 0; i < 10; ++i) {
        levels += (i > 0 ? "," : "") + NormalLevel();
    }
    const LevelPack pack = ParsePack(PackWith(levels), "en.json");
    ASSERT_EQ(pack.levels.size(), 10u);
    EXPECT_EQ(pack.lang, "en");
    EXPECT_EQ(pack.levels[0].id, "en-001");
    EXPECT_EQ(pack.levels[9].id, "en-010");
    EXPECT_EQ(pack.levels[0].prejoker, 0);
    EXPECT_TRUE(pack.levels[0].preanswer.empty());
    EXPECT_TRUE(pack.levels[0].stats);
    EXPECT_EQ(pack.levels[7].indexBackground, 7);
    EXPECT_EQ(pack.levels[8].indexBackground, 0);
    EXPECT_EQ(pack.levels[9].indexBackground, 1);
}

TEST(LevelPack, GivenMembersAreKept) {
    const LevelPack pack = ParsePack(
        PackWith(NormalLevel(R"(, "id": "pets.1", "prejoker": 3, "preanswer": [0, 6], "stats": false, "indexBackground": 12)")),
        "en.json");
    const auto& level = pack.levels.at(0);
    EXPECT_EQ(level.id, "pets.1");
    EXPECT_EQ(level.prejoker, 3);
    EXPECT_THAT(level.preanswer, testing::ElementsAre(0, 6));
    EXPECT_FALSE(level.stats);
    EXPECT_EQ(level.indexBackground, 12);
}

TEST(LevelPack, TheContentJoinsAnswersOrTheScriptWithCommas) {
    const LevelPack pack = ParsePack(
        PackWith(NormalLevel() + R"(, {"theme": "Colours", "mode": "learning", "script": [0, 1, -1, 2, 3, 4, 5, 6]})"),
        "en.json");
    EXPECT_EQ(pack.levels[0].Content(), "Dog,Cat,Fish,Hamster,Rabbit,Bird,Guinea pig");
    EXPECT_EQ(pack.levels[1].Content(), "0,1,-1,2,3,4,5,6");
    EXPECT_TRUE(pack.levels[1].answers.empty());
}

TEST(LevelPack, AFaultyPackIsRejectedWithTheLevelAndTheReason) {
    struct Case {
        std::string json;
        std::string error;
    };
    const std::string learning = R"({"theme": "Colours", "mode": "learning", "script": )";
    const std::vector<Case> cases = {
        {"{", "en.json: not valid JSON"},
        {PackWith(NormalLevel(R"(, "prejoker": 1e999)")), "en.json: not valid JSON"},
        {"[]", "en.json: a pack must be a JSON object"},
        {PackWith(NormalLevel(), "EN"), "en.json: lang must be a lower-case language code"},
        {R"({"lang": "en", "levels": []})", "en.json: levels must be a non-empty array"},
        {PackWith("3"), "en.json: level 1: a level must be an object"},
        {PackWith(R"({"mode": "normal", "answers": )" + std::string(Seven) + "}"),
         "en.json: level 1 (en-001): theme must be a non-empty text"},
        {PackWith(R"({"theme": "  ", "mode": "normal", "answers": )" + std::string(Seven) + "}"),
         "en.json: level 1 (en-001): theme must be a non-empty text"},
        {PackWith(R"({"theme": "Pets", "mode": "Normal", "answers": )" + std::string(Seven) + "}"),
         R"(en.json: level 1 (en-001): mode must be "normal", "predictive" or "learning", not "Normal")"},
        {PackWith(R"({"theme": "Pets", "mode": "normal", "answers": ["a", "b"]})"),
         "en.json: level 1 (en-001): answers must be an array of seven texts"},
        {PackWith(R"({"theme": "Pets", "mode": "normal", "answers": ["a", "b", "c", "d", "e", "f", 7]})"),
         "en.json: level 1 (en-001): answers must be an array of seven texts"},
        {PackWith(R"({"theme": "Pets", "mode": "normal", "answers": ["a", "b,c", "d", "e", "f", "g", "h"]})"),
         "en.json: level 1 (en-001): answer 2 (b,c) contains a comma"},
        {PackWith(R"({"theme": "Pets", "mode": "normal", "answers": ["a", "b", " ", "d", "e", "f", "g"]})"),
         "en.json: level 1 (en-001): answer 3 ( ) has no letters to find"},
        {PackWith(R"({"theme": "Pets", "mode": "normal", "answers": ["Crème brûlée", "b", "c", "d", "e", "f", "CREME BRULEE"]})"),
         "en.json: level 1 (en-001): answers 1 and 7 have the same normal form (cremebrulee)"},
        {PackWith(NormalLevel(R"(, "script": [0])")), "en.json: level 1 (en-001): only a learning level has a script"},
        {PackWith(NormalLevel(R"(, "preanswer": [7])")), "en.json: level 1 (en-001): preanswer holds 7, outside 0..6"},
        {PackWith(NormalLevel(R"(, "preanswer": [-1])")), "en.json: level 1 (en-001): preanswer holds -1, outside 0..6"},
        {PackWith(NormalLevel(R"(, "preanswer": [2, 2])")), "en.json: level 1 (en-001): preanswer names 2 twice"},
        {PackWith(NormalLevel(R"(, "prejoker": -1)")), "en.json: level 1 (en-001): prejoker must not be negative"},
        {PackWith(NormalLevel(R"(, "prejoker": 1.5)")), "en.json: level 1 (en-001): prejoker must be an integer"},
        {PackWith(NormalLevel(R"(, "prejoker": 3000000000)")), "en.json: level 1 (en-001): prejoker is out of range"},
        {PackWith(NormalLevel(R"(, "stats": 1)")), "en.json: level 1 (en-001): stats must be true or false"},
        {PackWith(NormalLevel(R"(, "answer": [])")), R"(en.json: level 1 (en-001): unknown member "answer")"},
        {PackWith(NormalLevel(R"(, "id": "a/b")")),
         "en.json: level 1: id must be a text of letters, digits, '-', '_' or '.'"},
        {PackWith(NormalLevel(R"(, "id": "")")),
         "en.json: level 1: id must be a text of letters, digits, '-', '_' or '.'"},
        {PackWith(NormalLevel() + "," + NormalLevel(R"(, "id": "en-001")")),
         "en.json: level 2 (en-001): the id is already used by another level of the pack"},
        {PackWith(learning + "[0, 7]}"), "en.json: level 1 (en-001): script holds 7, outside -1..6"},
        {PackWith(learning + "[0, -2]}"), "en.json: level 1 (en-001): script holds -2, outside -1..6"},
        {PackWith(learning + "[0, 1, 0]}"), "en.json: level 1 (en-001): script names 0 twice"},
        {PackWith(learning + "[-1, -1]}"), "en.json: level 1 (en-001): the script fills no answer slot"},
        {PackWith(learning + R"("0,1"})"), "en.json: level 1 (en-001): script must be an array of integers"},
        {PackWith(R"({"theme": "Colours", "mode": "learning"})"),
         "en.json: level 1 (en-001): a learning level needs a script"},
        {PackWith(R"({"theme": "Colours", "mode": "learning", "script": [0], "answers": )" + std::string(Seven) + "}"),
         "en.json: level 1 (en-001): a learning level has a script, not answers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_THAT(ErrorOf(c.json), testing::StartsWith(c.error));
    }
}

TEST(LevelPack, NormalFormsFollowTheLanguageOfThePack) {
    // Under Turkish rules I lowers to the dotless ı, so ISTANBUL and istanbul are two answers.
    const std::string answers = R"(["ISTANBUL", "istanbul", "Ankara", "Izmir", "Bursa", "Antalya", "Konya"])";
    const std::string level = R"({"theme": "Şehir", "mode": "normal", "answers": )" + answers + "}";
    EXPECT_EQ(ErrorOf(PackWith(level, "tr")), "accepted");
    EXPECT_THAT(ErrorOf(PackWith(level, "en")), testing::HasSubstr("answers 1 and 2 have the same normal form"));
}

}  // namespace

/*
 * Tests what ParsePack makes of a pack's JSON and which packs it refuses. Small helpers paste JSON
 * fragments into a whole pack, and ErrorOf turns the outcome into a text, so that a refusal can be
 * compared with its exact message. The accepted packs show the defaults, the derived ids and the
 * texts built from answers, scripts and alternatives. The last test shows that the language of the
 * pack decides whether two answers count as the same.
 */
#include "level_pack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LevelServer::LevelPack;
using LevelServer::PackError;
using LevelServer::ParsePack;

// Raw JSON for a whole answers array, not a list to be quoted again.
constexpr const char* Seven = R"(["Dog", "Cat", "Fish", "Hamster", "Rabbit", "Bird", "Guinea pig"])";

// The level is raw JSON and is not checked here: it may be several objects joined by commas, or
// something that is no object at all, such as the 3 in the faulty cases.
std::string PackWith(const std::string& level, const std::string& lang = "en") {
    return R"({"lang": ")" + lang + R"(", "levels": [)" + level + "]}";
}

// The extra text lands directly after the answers array, so it must start with a comma, as in ,
// "prejoker": 3. It may also run past the members of the object only if it keeps the braces
// balanced.
std::string NormalLevel(const std::string& extra = "") {
    return R"({"theme": "Name a pet", "mode": "normal", "answers": )" + std::string(Seven) + extra + "}";
}

// Seven lists of alternatives: `first` for the first answer, the others empty.
std::string AlternativesOf(const std::string& first, const std::string& second = "[]") {
    // Two given lists and five empty ones make the seven that a level needs. The text starts with
    // a comma so that it can be passed to NormalLevel as its extra.
    return R"(, "alternatives": [)" + first + ", " + second + ", [], [], [], [], []]";
}

// The members come without commas at either end, since both are added here; an empty text would
// leave two commas in a row and so invalid JSON.
std::string RegionalPack(const std::string& members) {
    return R"({"lang": "es", )" + members + R"(, "levels": [)" + NormalLevel() + "]}";
}

// Only a PackError becomes a text. Another exception type passes through and fails the test, so a
// refusal must use the right type as well as the right words.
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
        // No comma goes before the first level, because a leading one would make the array
        // invalid.
        levels += (i > 0 ? "," : "") + NormalLevel();
    }
    const LevelPack pack = ParsePack(PackWith(levels), "en.json");
    ASSERT_EQ(pack.levels.size(), 10u);
    EXPECT_EQ(pack.lang, "en");
    EXPECT_EQ(pack.levels[0].id, "en-001");
    // The number in a default id counts from one and is padded to three digits, so index 9 becomes
    // 010.
    EXPECT_EQ(pack.levels[9].id, "en-010");
    EXPECT_EQ(pack.levels[0].prejoker, 0);
    EXPECT_TRUE(pack.levels[0].preanswer.empty());
    EXPECT_TRUE(pack.levels[0].stats);
    // The default background follows the index of the level and wraps after eight: index 7 keeps
    // 7, index 8 gives 0 and index 9 gives 1.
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
    // Both ends of the valid range 0..6 are accepted, in the order in which the pack gives them.
    EXPECT_THAT(level.preanswer, testing::ElementsAre(0, 6));
    EXPECT_FALSE(level.stats);
    // A given background is kept as it is: 12 is not wrapped into 0..7 as the default is.
    EXPECT_EQ(level.indexBackground, 12);
}

TEST(LevelPack, TheContentJoinsAnswersOrTheScriptWithCommas) {
    // The second level is pasted in after the first with its own comma, which gives a pack of two
    // levels with different modes.
    const LevelPack pack = ParsePack(
        PackWith(NormalLevel() + R"(, {"theme": "Colours", "mode": "learning", "script": [0, 1, -1, 2, 3, 4, 5, 6]})"),
        "en.json");
    EXPECT_EQ(pack.levels[0].Content(), "Dog,Cat,Fish,Hamster,Rabbit,Bird,Guinea pig");
    // The -1 entries stay in the joined script, although they name no answer slot.
    EXPECT_EQ(pack.levels[1].Content(), "0,1,-1,2,3,4,5,6");
    EXPECT_TRUE(pack.levels[1].answers.empty());
}

TEST(LevelPack, AFaultyPackIsRejectedWithTheLevelAndTheReason) {
    struct Case {
        std::string json;
        std::string error;
    };
    // The object is left open after the script key, so each case must supply the script value and
    // the closing brace, and may add further members in between.
    const std::string learning = R"({"theme": "Colours", "mode": "learning", "script": )";
    // Levels, answers and alternatives are counted from one in the messages, but the values in
    // preanswer and script from zero. A bad id is reported with the level number alone, since
    // there is no valid id to show. The number 1e999 exceeds the range of a double and is refused
    // as invalid JSON, while 3000000000 is a valid number that does not fit a signed 32-bit
    // integer. The second level that claims en-001 clashes with the id its predecessor gets by
    // default.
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
        {PackWith(learning + R"([0], "alternatives": [[], [], [], [], [], [], []]})"),
         "en.json: level 1 (en-001): a learning level takes no alternatives"},
        {PackWith(NormalLevel(R"(, "alternatives": [["puppy"]])")),
         "en.json: level 1 (en-001): alternatives must be seven lists of texts, one per answer"},
        {PackWith(NormalLevel(AlternativesOf("[1]"))),
         "en.json: level 1 (en-001): alternatives must be seven lists of texts, one per answer"},
        {PackWith(NormalLevel(AlternativesOf(R"("puppy")"))),
         "en.json: level 1 (en-001): alternatives must be seven lists of texts, one per answer"},
        {PackWith(NormalLevel(AlternativesOf(R"(["puppy", "pup,py"])"))),
         "en.json: level 1 (en-001): alternative 2 of answer 1 (pup,py) contains a comma"},
        {PackWith(NormalLevel(AlternativesOf("[]", R"([" "])"))),
         "en.json: level 1 (en-001): alternative 1 of answer 2 ( ) has no letters to find"},
        {PackWith(NormalLevel(AlternativesOf(R"(["puppy", "CAT"])"))),
         "en.json: level 1 (en-001): alternative 2 of answer 1 (CAT) has the normal form of answer 2 (cat)"},
        {PackWith(NormalLevel(AlternativesOf(R"(["puppy"])", R"(["kitten", "Pup py"])"))),
         "en.json: level 1 (en-001): alternative 1 of answer 1 (puppy) and alternative 2 of answer 2 (Pup py) have "
         "the same normal form (puppy)"},
        {RegionalPack(R"("region": "la", "countries": ["MX"])"),
         "en.json: region must be two capital letters or three digits, such as PT or 419"},
        {RegionalPack(R"("region": "419")"), "en.json: a regional pack needs countries"},
        {RegionalPack(R"("region": "419", "countries": [])"), "en.json: a regional pack needs countries"},
        {RegionalPack(R"("countries": ["MX"])"), "en.json: countries belong to a regional pack, which needs a region"},
        {RegionalPack(R"("region": "419", "countries": ["MEX"])"), "en.json: countries must hold two-letter country codes"},
        {RegionalPack(R"("region": "419", "countries": ["MX", "mx"])"), "en.json: countries names MX twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Only the start must match, so a message may go on with further detail. The trace above
        // prints the pack that failed, as the cases share this one line.
        EXPECT_THAT(ErrorOf(c.json), testing::StartsWith(c.error));
    }
}

TEST(LevelPack, AnAnswerTakesAtMost32Alternatives) {
    // The list stays open here, because it is closed in two ways below: once with all 33 entries
    // and once without the last.
    std::string list = "[";
    // Makes the entries a0 to a32, which is one more than an answer may have.
    for (int i = 0; i < 33; ++i) list += (i > 0 ? ", \"" : "\"") + std::string(1, 'a') + std::to_string(i) + "\"";
    EXPECT_EQ(ErrorOf(PackWith(NormalLevel(AlternativesOf(list + "]")))),
              "en.json: level 1 (en-001): answer 1 has 33 alternatives, more than 32");
    // The last separator stands just before "a32", so cutting there leaves a0 to a31, exactly 32
    // entries, and the bracket closes the list again. This tests the limit from both sides.
    const std::string firstThirtyTwo = list.substr(0, list.rfind(", ")) + "]";
    EXPECT_EQ(ErrorOf(PackWith(NormalLevel(AlternativesOf(firstThirtyTwo)))), "accepted");
}

TEST(LevelPack, AlternativesTravelAsSevenJsonListsAndNoneAsNothing) {
    // An alternative like its own answer, or like another of its own, is redundant, not a fault.
    const LevelPack pack = ParsePack(
        PackWith(NormalLevel(AlternativesOf(R"(["dogs", "DOG", "Puppy", "puppy"])", R"(["Kätzchen \"kitty\""])")) + "," +
                 NormalLevel(R"(, "alternatives": [[], [], [], [], [], [], []])") + "," + NormalLevel()),
        "en.json");
    // The texts keep their order, case and accents, and repeated ones are not dropped. The quotes
    // inside a text are escaped again, so the result is itself valid JSON.
    EXPECT_EQ(pack.levels[0].AlternativesContent(),
              R"([["dogs","DOG","Puppy","puppy"],["Kätzchen \"kitty\""],[],[],[],[],[]])");
    EXPECT_EQ(pack.levels[0].alternatives.at(1), (std::vector<std::string>{"Kätzchen \"kitty\""}));
    // Seven empty lists are stored as no lists at all, so this level can't be told from the next
    // one, which leaves the member out. Code that reads alternatives by answer index must
    // therefore allow for an empty vector.
    EXPECT_TRUE(pack.levels[1].alternatives.empty());
    EXPECT_EQ(pack.levels[1].AlternativesContent(), "");
    EXPECT_EQ(pack.levels[2].AlternativesContent(), "");
}

TEST(LevelPack, ARegionalPackNamesItsCountriesAndPrefixesItsIds) {
    // The country ar is given in lower case on purpose: it comes out as AR, which is also why MX
    // and mx count as a repetition in the faulty cases.
    const LevelPack regional = ParsePack(RegionalPack(R"("region": "419", "countries": ["MX", "ar"])"), "es_419.json");
    EXPECT_EQ(regional.region, "419");
    EXPECT_EQ(regional.countries, (std::vector<std::string>{"MX", "AR"}));
    EXPECT_EQ(regional.Name(), "es_419");
    // The id starts with the full name of the pack, not just its language, so the first level of
    // es_419 and that of es have different ids.
    EXPECT_EQ(regional.levels.at(0).id, "es_419-001");
    const LevelPack plain = ParsePack(PackWith(NormalLevel(), "es"), "es.json");
    EXPECT_EQ(plain.Name(), "es");
    // A pack without a region is valid without countries, whereas a regional one is refused
    // without them.
    EXPECT_TRUE(plain.countries.empty());
    EXPECT_EQ(plain.levels.at(0).id, "es-001");
}

TEST(LevelPack, NormalFormsFollowTheLanguageOfThePack) {
    // Under Turkish rules I lowers to the dotless ı, so ISTANBUL and istanbul are two answers.
    const std::string answers = R"(["ISTANBUL", "istanbul", "Ankara", "Izmir", "Bursa", "Antalya", "Konya"])";
    const std::string level = R"({"theme": "Şehir", "mode": "normal", "answers": )" + answers + "}";
    // In Turkish the first answer lowers to ıstanbul with a dotless ı, which differs from
    // istanbul.
    EXPECT_EQ(ErrorOf(PackWith(level, "tr")), "accepted");
    // In English both lower to istanbul, so the same level is refused.
    EXPECT_THAT(ErrorOf(PackWith(level, "en")), testing::HasSubstr("answers 1 and 2 have the same normal form"));
    // So is an alternative IZMIR for Ankara beside the answer Izmir.
    const std::string alternative = R"({"theme": "Şehir", "mode": "normal", "answers": ["Istanbul", "Ankara", "izmir",
        "Bursa", "Antalya", "Konya", "Adana"], "alternatives": [[], ["IZMIR"], [], [], [], [], []]})";
    // In Turkish IZMIR becomes ızmır and stays apart from izmir; in English the two meet, and the
    // alternative of answer 2 collides with answer 3.
    EXPECT_EQ(ErrorOf(PackWith(alternative, "tr")), "accepted");
    EXPECT_THAT(ErrorOf(PackWith(alternative, "en")), testing::HasSubstr("has the normal form of answer 3 (izmir)"));
}

}  // namespace

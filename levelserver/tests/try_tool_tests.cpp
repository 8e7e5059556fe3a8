/*
 * Sends JSON lines to the answer-checking tool and compares the JSON text it returns. A line with
 * a text gets its normal form; one with a guess gets the index of the answer found and the rule
 * that found it. Answers come from the line itself or, when the line names a level, from a store
 * passed alongside. Bad input must come back as an error object, not as an exception.
 */
#include "try_tool.h"

#include "pack_import.h"
#include "server_fixture.h"

#include "build_settings.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using LevelServer::AnswerTryLine;

// Order matters: the expected indexes count from 0, so Dog is 1 and Guinea pig is 4.
constexpr const char* Pets = R"(["Cat", "Dog", "Fish", "Hamster", "Guinea pig", "Bird", "Rabbit"])";

// Pastes its arguments in unescaped: answers must already be a JSON array, and guess may hold no
// quote or backslash.
std::string Judge(const std::string& locale, const std::string& answers, const std::string& guess) {
    return AnswerTryLine(R"({"locale":")" + locale + R"(","answers":)" + answers + R"(,"guess":")" + guess + "\"}");
}

TEST(TryTool, ShowsTheNormalFormUnderTheLocale) {
    struct Case {
        std::string line;
        std::string answer;
    };
    // Case, accents and spaces go, while the apostrophe and ß stay. The locale decides the lower
    // case of I: i in English, dotless ı in Turkish.
    const std::vector<Case> cases = {
        {R"({"locale":"en_US","text":"Crème  Brûlée"})", R"({"normalized":"cremebrulee"})"},
        {R"({"locale":"en_US","text":"L'Été"})", R"({"normalized":"l'ete"})"},
        {R"({"locale":"en","text":"ISTANBUL"})", R"({"normalized":"istanbul"})"},
        {R"({"locale":"tr_TR","text":"ISTANBUL"})", R"({"normalized":"ıstanbul"})"},
        {R"({"locale":"de-DE","text":"Straße"})", R"({"normalized":"straße"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnswerTryLine(c.line), c.answer) << c.line;
    }
}

TEST(TryTool, SaysWhichAnswerAGuessFindsAndByWhichRule) {
    EXPECT_EQ(Judge("en_US", Pets, "cats"), R"({"index":0,"rule":"plural"})");
    EXPECT_EQ(Judge("en_US", Pets, "  D O G "), R"({"index":1,"rule":"exact"})");
    // A typo is forgiven in long guesses only, and only as one edit at the same length.
    EXPECT_EQ(Judge("en_US", Pets, "GUINEA PIGG"), R"({"index":-1,"rule":"none"})");
    // Swapping the last two letters of guineapig counts as one edit; GUINEA PIGG above has ten
    // letters against nine, so it is refused.
    EXPECT_EQ(Judge("en_US", Pets, "guineapgi"), R"({"index":4,"rule":"typo"})");
    EXPECT_EQ(Judge("en_US", Pets, "horse"), R"({"index":-1,"rule":"none"})");
    EXPECT_EQ(Judge("en_US", Pets, ""), R"({"index":-1,"rule":"none"})");
}

TEST(TryTool, JudgesAStoredLevelWithItsAlternativesAsTheGameWould) {
    TestSupport::TemporaryFolder folder;
    LevelServer::LevelStore store(folder / "levels.db");
    const std::string pack = R"({"lang": "fr", "levels": [{"theme": "Animaux", "mode": "normal",
        "answers": ["Vache", "Cochon", "Poule", "Cheval", "Mouton", "Chèvre", "Canard"],
        "alternatives": [["la vache"], ["porc"], [], ["chevaux"], [], [], []]},
        {"theme": "Vacances", "mode": "learning", "script": [0, 1, 2, 3, 4, 5, 6]}]})";
    LevelServer::ImportPacks(store, {LevelServerTests::WritePack(folder, "fr.json", pack)}, BuildSettings::ContentKey);
    const auto line = [&](const std::string& level, const std::string& guess) {
        return AnswerTryLine(R"({"level":")" + level + R"(","locale":"fr_FR","guess":")" + guess + "\"}", &store);
    };
    // The index is that of the answer the alternative belongs to, here the fourth, not a position
    // among alternatives.
    EXPECT_EQ(line("fr-001", "chevaux"), R"({"index":3,"rule":"alternative","answer":"Cheval"})");
    EXPECT_EQ(line("fr-001", "LA VACHE"), R"({"index":0,"rule":"alternative","answer":"Vache"})");
    // The alternative's plural, by the French rule.
    EXPECT_EQ(line("fr-001", "porcs"), R"({"index":1,"rule":"alternative","answer":"Cochon"})");
    // Exact because accents are dropped before comparing; the reply still shows the stored
    // spelling, Chèvre.
    EXPECT_EQ(line("fr-001", "chevre"), R"({"index":5,"rule":"exact","answer":"Chèvre"})");
    EXPECT_EQ(line("fr-001", "chien"), R"({"index":-1,"rule":"none"})");
    EXPECT_EQ(line("fr-999", "chien"), R"({"error":"no level has the id fr-999"})");
    EXPECT_EQ(line("fr-002", "plage"), R"({"error":"fr-002 is a learning level: its answers come from the players"})");
    EXPECT_EQ(AnswerTryLine(R"({"level":"fr-001","locale":"fr_FR","guess":"chevaux"})"),
              R"({"error":"a line with a level needs the store: run try with --db"})");
}

TEST(TryTool, AMalformedLineGetsAnErrorAndTheToolGoesOn) {
    // Among these are locales of the wrong shape, a text that is no string, a byte that is not
    // valid UTF-8, and 1e999, which exceeds the range of a double.
    const std::vector<std::string> lines = {
        "not json",
        "[1]",
        R"({"text":"x"})",
        R"({"locale":"english","text":"x"})",
        R"({"locale":"en_USA","text":"x"})",
        R"({"locale":"en","text":3})",
        R"({"locale":"en"})",
        R"({"locale":"en","answers":["a"],"guess":"a"})",
        R"({"locale":"en","answers":"a","guess":"a"})",
        R"({"locale":"en","guess":"a"})",
        "{\"locale\":\"en\",\"text\":\"\xff\"}",
        R"({"locale":"en","text":1e999})",
    };
    for (const std::string& line : lines) {
        // Finding the prefix at position 0 proves the reply opens as an error object, whatever its
        // wording.
        EXPECT_EQ(AnswerTryLine(line).rfind(R"({"error":")", 0), 0u) << line;
    }
    std::istringstream in("not json\n\n" + std::string(R"({"locale":"en","text":"A B"})") + "\n");
    std::ostringstream out;
    LevelServer::RunTryTool(in, out);
    // Three input lines give two replies: the blank one is skipped, and the bad one before it does
    // not stop the loop.
    EXPECT_EQ(out.str(), R"({"error":"the line is not valid JSON"})" "\n" R"({"normalized":"ab"})" "\n");
}

}  // namespace

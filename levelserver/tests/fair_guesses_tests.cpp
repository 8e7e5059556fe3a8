// The labelled fair guesses of each language, in fair_guesses/<pack>.json, judged by the game against
// the bundled pack of that name: guesses a fair host would accept for an answer, and guesses he
// would refuse. At least 95 % of the first must find their answer, and none of the second any.
#include "bundled_packs.h"
#include "locale_code.h"

#include "platform/base/files.h"
#include "platform/base/text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using Vantle::Models::Level;

// The bound is inclusive: 19 of 20 guesses pass, 18 of 19 (0.947) don't.
constexpr double AcceptedShare = 0.95;

std::vector<std::filesystem::path> GuessFiles() {
    std::vector<std::filesystem::path> files;
    // A folder that can't be opened yields no files. This suite doesn't allow itself to stay
    // uninstantiated, so gtest then reports a failure instead of passing with nothing judged.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(LEVELSERVER_FAIR_GUESSES_DIR, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The levels of the pack the file is named after, by id, as the file's players get them.
class LabelledLevels {
public:
    // Uses the locale named in the labelled file, not PlayerLocale, and keeps a copy so that Judge
    // normalises each guess as the levels were normalised.
    LabelledLevels(const LevelServer::LevelPack& pack, const Vantle::Models::Locale& locale) : locale_(locale) {
        std::vector<Level> levels = LevelServerTests::GameLevels(pack, locale);
        for (Level& level : levels) {
            // Copied first, so that the key is never read from a level already moved from.
            std::string id = level.Id();
            levels_.emplace(std::move(id), std::move(level));
        }
    }

    // The index the game gives the guess in the level.
    std::int32_t Judge(const json& entry) const {
        // The index counts from zero in answer order; the test below reads a negative one as no
        // match.
        return LevelServerTests::JudgeTyped(LevelOf(entry), Platform::Text::ToUtf16(Text(entry, "guess")), locale_).index;
    }

    // The index of the answer the entry names.
    std::int32_t AnswerOf(const json& entry) const {
        const auto& answers = LevelOf(entry).Answers();
        // Compares the exact text, without normalising: an entry must spell its answer as the pack
        // does, capitals and accents included. A slip throws and fails the test, so it can't pass
        // for a guess the game missed.
        const auto found = std::find(answers.begin(), answers.end(), Platform::Text::ToUtf16(Text(entry, "answer")));
        if (found == answers.end()) throw std::invalid_argument("no answer " + Text(entry, "answer") + " in " + Text(entry, "level"));
        return static_cast<std::int32_t>(found - answers.begin());
    }

    // Throws when the member is absent or isn't a string, so a malformed entry ends the test
    // instead of being skipped.
    static std::string Text(const json& entry, const char* member) { return entry.at(member).get<std::string>(); }

private:
    const Level& LevelOf(const json& entry) const {
        const auto found = levels_.find(Text(entry, "level"));
        if (found == levels_.end()) throw std::invalid_argument("no level " + Text(entry, "level") + " in the pack");
        return found->second;
    }

    Vantle::Models::Locale locale_;
    std::map<std::string, Level> levels_;
};

class FairGuesses : public testing::TestWithParam<std::filesystem::path> {};

// The two lists fail differently: a missed fair guess is printed and only lowers the share, while
// each accepted unfair guess is a failure of its own.
TEST_P(FairGuesses, AreAcceptedAsTheirAnswerAndUnfairOnesRefused) {
    const json labelled = json::parse(Platform::Files::ReadFile(GetParam()));
    const std::string stem = GetParam().stem().string();
    const auto pack = LevelServer::ReadPackFile(std::filesystem::path(LEVELSERVER_PACKS_DIR) / (stem + ".json"));
    const auto locale = LevelServer::ParseLocaleCode(labelled.at("locale").get<std::string>());
    // Must be an ASSERT: it leaves the test before an empty locale is dereferenced below.
    ASSERT_TRUE(locale && locale->languageCode() == pack.lang) << "the locale must be one of the pack's players";
    const LabelledLevels levels(pack, *locale);

    const json& accept = labelled.at("accept");
    std::size_t accepted = 0;
    for (const json& entry : accept) {
        const std::int32_t found = levels.Judge(entry);
        // A guess taken for a different answer of the level counts as a miss, just like one that
        // matches nothing.
        if (found == levels.AnswerOf(entry)) {
            ++accepted;
        } else {
            std::printf("  %s: %s not accepted as %s (judged %d)\n", LabelledLevels::Text(entry, "level").c_str(),
                        LabelledLevels::Text(entry, "guess").c_str(), LabelledLevels::Text(entry, "answer").c_str(), found);
        }
    }
    std::size_t wronglyAccepted = 0;
    for (const json& entry : labelled.at("refuse")) {
        const std::int32_t found = levels.Judge(entry);
        EXPECT_LT(found, 0) << LabelledLevels::Text(entry, "level") << ": " << LabelledLevels::Text(entry, "guess")
                            << " must be refused, the game takes it for answer " << found + 1;
        if (found >= 0) ++wronglyAccepted;
    }
    // Guards the division: with no entries the share would be 0/0. It stands after the refuse
    // loop, so those entries are judged in any case.
    ASSERT_FALSE(accept.empty());
    const double share = static_cast<double>(accepted) / static_cast<double>(accept.size());
    std::printf("fair guesses %s (%s): %zu of %zu accepted as their answer (%.1f %%), %zu of %zu unfair ones accepted\n",
                stem.c_str(), locale->Code().c_str(), accepted, accept.size(), 100 * share, wronglyAccepted,
                labelled.at("refuse").size());
    EXPECT_GE(share, AcceptedShare);
}

INSTANTIATE_TEST_SUITE_P(Languages, FairGuesses, testing::ValuesIn(GuessFiles()),
                         [](const testing::TestParamInfo<std::filesystem::path>& file) {
                             // gtest takes only letters, digits and underscores here: a file named
                             // es_419.json works, es-419.json would abort registration.
                             return file.param.stem().string();
                         });

}  // namespace

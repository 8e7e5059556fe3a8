// Every pack shipped in levelserver/packs passes every check of import, alone and all together, and
// every level can be won by the players who get it: each answer and each alternative can be typed
// on their keyboard and is judged by their game as its own answer.
#include "bundled_packs.h"

#include "pack_import.h"

#include "build_settings.h"
#include "rules/models/keyboard_layouts.h"
#include "rules/toolkit.h"
#include "platform/base/text.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using LevelServer::AnswersPerLevel;
using LevelServer::LevelPack;
using LevelServer::PackLevel;
using Vantle::Models::Level;
using Vantle::Models::Locale;

std::u16string NormalForm(std::string_view text, const Locale& locale) {
    return Vantle::Appendix::Toolkit::PreprocessString(Platform::Text::ToUtf16(text), locale.Culture());
}

// The normal forms of what the keys type: the letters of the layout, and the dash (the space key
// types nothing that survives normalisation).
std::set<char16_t> TypableUnits(const Locale& locale) {
    std::set<char16_t> units{u'-'};
    for (std::u16string_view row : Vantle::Models::LayoutForLocale(locale)) {
        for (const char16_t key : row) {
            if (const auto unit = Vantle::Appendix::Toolkit::PreprocessChar(key, locale.Culture())) units.insert(*unit);
        }
    }
    return units;
}

// Every text a player may type to find answer `index`: the answer, then its alternatives.
std::vector<std::string> Namings(const PackLevel& level, std::size_t index) {
    std::vector<std::string> texts{level.answers.at(index)};
    if (!level.alternatives.empty()) {
        texts.insert(texts.end(), level.alternatives.at(index).begin(), level.alternatives.at(index).end());
    }
    return texts;
}

class BundledPack : public testing::TestWithParam<std::filesystem::path> {
protected:
    // Reading a pack applies every check of import to it.
    const LevelPack pack = LevelServer::ReadPackFile(GetParam());
    const Locale locale = LevelServerTests::PlayerLocale(pack);
};

TEST_P(BundledPack, IsNamedAfterItsLanguageAndRegion) { EXPECT_EQ(GetParam().stem().string(), pack.Name()); }

TEST_P(BundledPack, EveryLevelComesBackThroughTheGamesRecordAndModel) {
    const std::vector<Level> levels = LevelServerTests::GameLevels(pack, locale);
    ASSERT_EQ(levels.size(), pack.levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(pack.levels[i].id);
        const Level& level = levels[i];
        const PackLevel& source = pack.levels[i];
        if (source.mode == "learning") {
            EXPECT_EQ(level.State(), Level::Type::Learning);
            EXPECT_EQ(level.IndexAnswers(), source.script);
            continue;
        }
        ASSERT_EQ(level.Answers().size(), AnswersPerLevel);
        for (std::size_t a = 0; a < AnswersPerLevel; ++a) {
            EXPECT_EQ(Platform::Text::ToUtf8(level.Answers()[a]), source.answers[a]);
        }
        ASSERT_EQ(level.Alternatives().size(), source.alternatives.size());
        for (std::size_t a = 0; a < level.Alternatives().size(); ++a) {
            std::vector<std::string> alternatives;
            for (const std::u16string& text : level.Alternatives()[a]) alternatives.push_back(Platform::Text::ToUtf8(text));
            EXPECT_EQ(alternatives, source.alternatives[a]);
        }
    }
}

TEST_P(BundledPack, EveryAnswerAndAlternativeCanBeTypedOnThePlayersKeyboard) {
    const std::set<char16_t> typable = TypableUnits(locale);
    for (const PackLevel& level : pack.levels) {
        for (std::size_t a = 0; a < level.answers.size(); ++a) {
            for (const std::string& text : Namings(level, a)) {
                for (const char16_t unit : NormalForm(text, locale)) {
                    EXPECT_TRUE(typable.contains(unit)) << level.id << ": \"" << text << "\" needs "
                                                        << Platform::Text::ToUtf8(std::u16string(1, unit));
                }
            }
        }
    }
}

TEST_P(BundledPack, EveryAnswerAndAlternativeIsJudgedAsItsOwnAnswer) {
    const std::vector<Level> levels = LevelServerTests::GameLevels(pack, locale);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const PackLevel& level = pack.levels[i];
        for (std::size_t a = 0; a < level.answers.size(); ++a) {
            for (const std::string& text : Namings(level, a)) {
                const auto match = LevelServerTests::JudgeTyped(levels[i], Platform::Text::ToUtf16(text), locale);
                EXPECT_EQ(match.index, static_cast<std::int32_t>(a))
                    << level.id << ": \"" << text << "\" is judged as answer " << match.index + 1 << " ("
                    << Vantle::Controllers::AnswerRuleName(match.rule) << "), not " << a + 1;
            }
        }
    }
}

TEST_P(BundledPack, NoTwoLevelsShareAThemeOrATopAnswer) {
    std::map<std::string, std::string> themes;
    std::map<std::u16string, std::string> topAnswers;
    for (const PackLevel& level : pack.levels) {
        const auto theme = themes.emplace(level.theme, level.id);
        EXPECT_TRUE(theme.second) << level.id << " asks the question of " << theme.first->second;
        if (level.answers.empty()) continue;
        const auto top = topAnswers.emplace(NormalForm(level.answers.front(), locale), level.id);
        EXPECT_TRUE(top.second) << level.id << " has the top answer of " << top.first->second;
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, BundledPack, testing::ValuesIn(LevelServerTests::BundledPackFiles()),
                         [](const testing::TestParamInfo<std::filesystem::path>& pack) {
                             return pack.param.stem().string();
                         });
// The folder may hold no pack yet; then there is nothing to check.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BundledPack);

// What only a whole import checks: ids unique across packs, no country in two regional packs of
// one language.
TEST(BundledPacks, ImportTogetherIntoOneStore) {
    const auto packs = LevelServerTests::BundledPackFiles();
    TestSupport::TemporaryFolder folder;
    LevelServer::LevelStore store(folder / "levels.db");
    const auto imported = LevelServer::ImportPacks(store, packs, BuildSettings::ContentKey);
    std::size_t levels = 0;
    for (const auto& pack : imported) {
        levels += pack.levels;
    }
    EXPECT_EQ(imported.size(), packs.size());
    EXPECT_EQ(store.AllLevels().size(), levels);
}

}  // namespace

// Every pack shipped in levelserver/packs must import, and every level must come back through the
// game's own record and model with the build's content key.
#include "level_pack.h"
#include "pack_import.h"

#include "build_settings.h"
#include "rules/models/level.h"
#include "rules/models/level_response.h"
#include "rules/toolkit.h"
#include "level_record.h"
#include "platform/base/text.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using LevelServer::AnswersPerLevel;
using Vantle::Models::Level;

std::vector<std::filesystem::path> BundledPacks() {
    std::vector<std::filesystem::path> packs;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(LEVELSERVER_PACKS_DIR, error)) {
        if (entry.path().extension() == ".json") {
            packs.push_back(entry.path());
        }
    }
    std::sort(packs.begin(), packs.end());
    return packs;
}

class BundledPack : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(BundledPack, EveryLevelIsPlayableInTheGame) {
    const LevelServer::LevelPack pack = LevelServer::ReadPackFile(GetParam());
    EXPECT_EQ(GetParam().stem().string(), pack.lang) << "a pack is named after its language";
    const Platform::Text::Culture culture = Platform::Text::Culture::FromName(pack.lang);
    const auto stored = LevelServer::EncryptPack(pack, BuildSettings::ContentKey);
    ASSERT_EQ(stored.size(), pack.levels.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(stored[i].id);
        const auto record = Vantle::Models::LevelResponse::FromJson(LevelServer::LevelRecordJson(stored[i]));
        const Level level(record, culture);
        const LevelServer::PackLevel& source = pack.levels[i];
        if (source.mode == "learning") {
            EXPECT_EQ(level.State(), Level::Type::Learning);
            EXPECT_EQ(level.IndexAnswers(), source.script);
            continue;
        }
        ASSERT_EQ(level.Answers().size(), AnswersPerLevel);
        std::vector<std::u16string> forms = level.PreprocessAnswers();
        for (std::size_t a = 0; a < AnswersPerLevel; ++a) {
            EXPECT_EQ(Platform::Text::ToUtf8(level.Answers()[a]), source.answers[a]);
            EXPECT_EQ(source.answers[a].find(','), std::string::npos);
            EXPECT_FALSE(forms[a].empty());
        }
        std::sort(forms.begin(), forms.end());
        EXPECT_EQ(std::adjacent_find(forms.begin(), forms.end()), forms.end())
            << "two answers share a normal form";
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, BundledPack, testing::ValuesIn(BundledPacks()),
                         [](const testing::TestParamInfo<std::filesystem::path>& pack) {
                             return pack.param.stem().string();
                         });
// The folder may hold no pack yet; then there is nothing to check.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BundledPack);

TEST(BundledPacks, ImportTogetherIntoOneStore) {
    const auto packs = BundledPacks();
    TestSupport::TemporaryFolder folder;
    LevelServer::LevelStore store(folder / "levels.db");
    // Ids are unique across languages, or the import fails.
    const auto imported = LevelServer::ImportPacks(store, packs, BuildSettings::ContentKey);
    std::size_t levels = 0;
    for (const auto& language : imported) {
        levels += language.levels;
    }
    EXPECT_EQ(imported.size(), packs.size());
    EXPECT_EQ(store.AllLevels().size(), levels);
}

}  // namespace

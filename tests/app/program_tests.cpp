// The program end to end: started headless as a process with its own data folder, it plays the
// first level of the reference level server by typing guesses, saves as it goes, and a second
// start of the program resumes the same level with the answers found before.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "build_settings.h"
#include "game/data/constants.h"
#include "game/data/database.h"
#include "game/data/player_wallet.h"
#include "rules/models/level_progression_record.h"
#include "platform/store/preferences.h"
#include "screen/local_level_server.h"
#include "support/temporary_folder.h"

extern char** environ;

namespace {

// The coins of a found answer, by default and in the served remote configuration alike.
constexpr std::int32_t ValidAnswerReward = 10;

class ProgramTest : public ::testing::Test {
protected:
    // Runs the program headless with these guesses, against the test's server unless another is
    // named; its exit status (-1 when it did not run).
    int Play(const std::vector<std::string>& guesses, std::optional<std::string> endpoint = std::nullopt) {
        std::vector<std::string> arguments = {VANTLE_PROGRAM, "--headless", "--server", endpoint.value_or(server.EndpointURL()),
                                              "--screenshot", (folder / "screen.png").string(), "--after", "1"};
        for (const std::string& guess : guesses) {
            arguments.push_back("--guess");
            arguments.push_back(guess);
        }
        std::vector<std::string> environment = {"XDG_DATA_HOME=" + (folder / "data").string(),
                                                "XDG_CACHE_HOME=" + (folder / "cache").string(), "LANG=C.UTF-8"};
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry = *variable;
            if (!entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("XDG_CACHE_HOME=") && !entry.starts_with("LANG=") &&
                !entry.starts_with("LC_")) {
                environment.push_back(entry);
            }
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, VANTLE_PROGRAM, nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    // The program's preference store, as it left it on disk.
    std::unique_ptr<Platform::PreferenceStore> SavedPreferences() {
        return Platform::PreferenceStore::Open(folder / "data" / std::string(BuildSettings::AppIdentifier) / "preferences.sqlite");
    }

    // The saved state of the level in play.
    std::optional<Vantle::Models::LevelProgressionRecord> SavedLevel() {
        const std::string text = SavedPreferences()->GetString(Vantle::Data::Database::GetLevelProgressionKey());
        if (text.empty()) return std::nullopt;
        return Vantle::Models::LevelProgressionRecord::FromJson(text);
    }

    std::int32_t Coins() {
        return SavedPreferences()->GetInt(Vantle::Data::PlayerWallet::GetCurrencyKey(Vantle::Data::Currency::Coin), -1);
    }

    TestSupport::TemporaryFolder folder;
    ScreenTests::LocalLevelServer server{folder / "server"};
};

TEST_F(ProgramTest, PlaysTypedGuessesSavesThemAndResumesTheLevelAtTheNextStart) {
    ASSERT_EQ(Play({"Read", "Sleep", "umbrella"}), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "screen.png"));
    auto saved = SavedLevel();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->indexAnswersFound, (std::vector<std::int32_t>{1, 2}));
    const std::string level = saved->id;

    ASSERT_EQ(Play({"Bake"}), 0);
    saved = SavedLevel();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->id, level);
    EXPECT_EQ(saved->indexAnswersFound, (std::vector<std::int32_t>{1, 2, 5}));
}

// "Reading" is no answer of the first level and no rule leads to one; only the alternatives of
// Read accept it.
TEST_F(ProgramTest, AGuessOnlyAnAlternativeAcceptsRevealsItsAnswerPaysAndSurvivesARestart) {
    ASSERT_EQ(Play({"Reading"}), 0);
    auto saved = SavedLevel();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->indexAnswersFound, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(saved->brutUserAnswers, (std::vector<std::u16string>{u"READING"}));
    EXPECT_EQ(Coins(), Vantle::Appendix::Constants::CoinInitialAmount + ValidAnswerReward);

    ASSERT_EQ(Play({"Read", "Sleep"}), 0);
    saved = SavedLevel();
    ASSERT_TRUE(saved.has_value());
    // After the restart Read is found already: typed again, it pays nothing.
    EXPECT_EQ(saved->indexAnswersFound, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Coins(), Vantle::Appendix::Constants::CoinInitialAmount + 2 * ValidAnswerReward);
}

TEST_F(ProgramTest, ADeadLevelServerNeitherHangsNorCrashesTheProgram) {
    EXPECT_EQ(Play({}, "http://127.0.0.1:1/v8"), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "screen.png"));
    EXPECT_FALSE(SavedLevel().has_value());
}

}  // namespace

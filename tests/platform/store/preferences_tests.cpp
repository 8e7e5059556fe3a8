/*
 * Tests a key-value preference store kept in a SQLite file, mostly by writing through one store
 * and reading through a second one opened on the same file. Changes stay pending in memory, where
 * the getters of that store already see them, until Save writes them. Cases that need a killed
 * process, a file size limit or a read-only folder run in a child and report through its exit
 * code, which leaves the test process untouched. A captured log shows that trouble is reported
 * once while the store goes on working.
 */
#include "platform/store/preferences.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "support/child_process.h"
#include "support/read_only_folder.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Platform::PreferenceStore;
using Platform::Log::Level;
using TestSupport::TemporaryFolder;
using testing::StartsWith;

class Preferences : public testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / "prefs/preferences.sqlite"; }
    std::unique_ptr<PreferenceStore> Open() const { return PreferenceStore::Open(File()); }

    TemporaryFolder folder_;
};

std::vector<std::string> ErrorsIn(const Platform::Log::Capture& capture) {
    std::vector<std::string> errors;
    for (const auto& entry : capture.Entries()) {
        // Only errors count, so entries of other levels do not upset the checks for exactly one
        // message.
        if (entry.level == Level::Error) errors.push_back(entry.message);
    }
    return errors;
}

// Runs the body in a child process and answers how the child ended (exit code or signal).
template <typename Body>
int InChild(Body body) {
    // A body that returns counts as success with 0. A failed check leaves through _exit with its
    // own code, and death by a signal comes back as the negative signal number.
    return TestSupport::RunInChild([&] {
        body();
        return 0;
    });
}

TEST_F(Preferences, TypedValuesRoundTripThroughTheFile) {
    // The length is given because the constructor that takes only a pointer would stop at the NUL
    // and keep just the first letter.
    const std::string withNul("a\0b", 3);
    {
        auto store = Open();
        store->SetInt("int.min", std::numeric_limits<std::int32_t>::min());
        store->SetInt("int.max", std::numeric_limits<std::int32_t>::max());
        store->SetFloat("float", 0.1f);
        store->SetFloat("float.infinite", -std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a double into NULL, so this value does not survive a plain
        // numeric column by itself.
        store->SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
        store->SetString("text", "Crème brûlée ıİ 😀");
        store->SetString("text.empty", "");
        store->SetString("text.nul", withNul);
        store->SetInt("", 7);
        store->Save();
    }
    // The first store is closed by now, so these values can only come from the file.
    const auto store = Open();
    EXPECT_EQ(store->GetInt("int.min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetInt("int.max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_EQ(store->GetFloat("float.infinite"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->GetFloat("float.nan")));
    EXPECT_EQ(store->GetString("text"), "Crème brûlée ıİ 😀");
    EXPECT_TRUE(store->Has("text.empty"));
    EXPECT_EQ(store->GetString("text.empty", "default"), "");
    EXPECT_EQ(store->GetString("text.nul"), withNul);
    EXPECT_EQ(store->GetInt(""), 7);
}

TEST_F(Preferences, AKeyHoldsOneTypeAndOtherTypesReadTheDefault) {
    auto store = PreferenceStore::InMemory();
    EXPECT_FALSE(store->Has("k"));
    EXPECT_EQ(store->GetInt("k", 5), 5);
    EXPECT_EQ(store->GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("k", "none"), "none");
    store->SetInt("k", 3);
    // The key holds the int 3, and a getter of another type returns its default instead of
    // converting.
    EXPECT_EQ(store->GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("k", "none"), "none");
    store->SetString("k", "three");
    store->Save();
    EXPECT_EQ(store->GetInt("k", 5), 5);
    EXPECT_EQ(store->GetString("k"), "three");
    store->Delete("k");
    EXPECT_FALSE(store->Has("k"));
    EXPECT_EQ(store->GetString("k", "none"), "none");
}

TEST_F(Preferences, ChangesReachTheFileOnlyOnSave) {
    auto writer = Open();
    writer->SetInt("kept", 1);
    writer->SetInt("removed", 2);
    writer->Save();

    writer->SetInt("kept", 10);
    writer->Delete("removed");
    writer->SetString("added", "new");
    EXPECT_EQ(writer->GetInt("kept"), 10);
    EXPECT_FALSE(writer->Has("removed"));
    EXPECT_EQ(writer->GetString("added"), "new");
    {
        const auto reader = Open();
        EXPECT_EQ(reader->GetInt("kept"), 1);
        EXPECT_EQ(reader->GetInt("removed"), 2);
        EXPECT_FALSE(reader->Has("added"));
    }
    writer->Save();
    const auto reader = Open();
    EXPECT_EQ(reader->GetInt("kept"), 10);
    EXPECT_FALSE(reader->Has("removed"));
    EXPECT_EQ(reader->GetString("added"), "new");
}

TEST_F(Preferences, DeleteAllIsPendingUntilSaveAndKeepsLaterWrites) {
    auto writer = Open();
    writer->SetInt("a", 1);
    writer->SetInt("b", 2);
    writer->Save();
    writer->DeleteAll();
    // Order matters: written after DeleteAll, this value survives the deletion both in memory and
    // in the save.
    writer->SetInt("c", 3);
    EXPECT_FALSE(writer->Has("a"));
    EXPECT_EQ(writer->GetInt("c"), 3);
    EXPECT_EQ(Open()->GetInt("a"), 1);
    writer->Save();
    const auto reader = Open();
    EXPECT_FALSE(reader->Has("a"));
    EXPECT_FALSE(reader->Has("b"));
    EXPECT_EQ(reader->GetInt("c"), 3);
}

TEST_F(Preferences, SavedValuesSurviveAKilledProcessAndUnsavedOnesDoNot) {
    // The temporary store closes at the end of this statement. An open SQLite connection must not
    // be carried into a forked child, so each child opens its own.
    Open()->Save();
    const int saved = InChild([&] {
        auto store = Open();
        store->SetInt("saved", 42);
        // SIGKILL cannot be caught, so no destructor runs after it; the value survives only
        // because Save has already written it.
        store->Save();
        ::raise(SIGKILL);
    });
    const int unsaved = InChild([&] {
        auto store = Open();
        store->SetInt("unsaved", 7);
        ::raise(SIGKILL);
    });
    EXPECT_EQ(saved, -SIGKILL);
    EXPECT_EQ(unsaved, -SIGKILL);
    const auto store = Open();
    EXPECT_EQ(store->GetInt("saved"), 42);
    EXPECT_FALSE(store->Has("unsaved"));
}

TEST_F(Preferences, AFailedSaveIsLoggedAndKeepsTheChangesPending) {
    {
        auto store = Open();
        store->SetInt("small", 1);
        store->Save();
    }
    // The child cannot grow any file past the limit, as on a full disk.
    const int result = InChild([&] {
        Platform::Log::Capture log;
        auto store = Open();
        // By default SIGXFSZ ends the process at the limit; ignored, it lets the write fail with
        // an error that Save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // 64 KiB is far below the 1 MiB value. The hard limit is kept so that the soft one can be
        // raised again for the second Save.
        const rlimit full{64 * 1024, limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
        store->SetString("large", std::string(1 << 20, 'x'));
        store->Save();
        // The exit codes name the failed step: 2, the pending value was dropped; 3, not exactly
        // one error with the expected start; 4, the value reached the file; 5, the retry failed or
        // logged again.
        if (!store->Has("large")) ::_exit(2);
        if (ErrorsIn(log).size() != 1 || ErrorsIn(log)[0].rfind("Cannot save the preferences (", 0) != 0) ::_exit(3);
        if (Open()->Has("large")) ::_exit(4);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // No value is set again: the pending change alone must reach the file once there is room.
        store->Save();
        if (ErrorsIn(log).size() != 1 || !Open()->Has("large")) ::_exit(5);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Open()->GetString("large").size(), 1U << 20);
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndReplaced) {
    // Leaves a valid SQLite file whose table has the right name but other columns. The store is
    // closed before the command line tool changes the file.
    const auto foreignSchema = [](const std::filesystem::path& file) {
        auto store = PreferenceStore::Open(file);
        store->SetInt("k", 1);
        store->Save();
        store.reset();
        const std::string command = "sqlite3 '" + file.string() + "' 'DROP TABLE preferences; CREATE TABLE preferences (a);'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    };
    const auto damagedPages = [](const std::filesystem::path& file) {
        auto store = PreferenceStore::Open(file);
        for (int i = 0; i < 2000; ++i) store->SetString("key." + std::to_string(i), std::string(100, 'v'));
        store->Save();
        store.reset();
        // Fold the log into the main file so the damage below hits the pages that are read.
        const std::string command = "sqlite3 '" + file.string() + "' 'PRAGMA wal_checkpoint(TRUNCATE);' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::string content = Platform::Files::ReadFile(file);
        // Overwrites 200 bytes in each 4096-byte page but the first, at offsets 4196, 8292 and so
        // on. The first page holds the header and the start of the schema, so the file still
        // passes for a database and the damage shows only when later pages are read. The 2000
        // values above provide enough of these.
        for (std::size_t i = 4096 + 100; i < content.size(); i += 4096) content.replace(i, 200, 200, '\x5A');
        Platform::Files::WriteFileAtomically(file, content);
    };
    const std::function<void(const std::filesystem::path&)> damages[] = {
        [](const std::filesystem::path& file) { Platform::Files::WriteFileAtomically(file, "not a database at all"); },
        [](const std::filesystem::path& file) { Platform::Files::WriteFileAtomically(file, std::string(8192, '\0') + "x"); },
        foreignSchema, damagedPages};
    int index = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(index++);
        const TemporaryFolder folder;
        const auto file = folder / "preferences.sqlite";
        damage(file);
        // Read before Open, which moves the damaged file aside under the .corrupt name; the two
        // must match byte for byte.
        const std::string damagedContent = Platform::Files::ReadFile(file);
        Platform::Log::Capture log;
        auto store = PreferenceStore::Open(file);
        ASSERT_EQ(ErrorsIn(log).size(), 1U);
        EXPECT_THAT(ErrorsIn(log)[0], StartsWith("The preference store " + file.string() + " is damaged ("));
        EXPECT_EQ(Platform::Files::ReadFile(folder / "preferences.sqlite.corrupt"), damagedContent);
        EXPECT_FALSE(store->Has("k"));
        store->SetInt("fresh", 1);
        store->Save();
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("fresh"), 1);
        EXPECT_EQ(ErrorsIn(log).size(), 1U);
    }
}

// What a player had, saved by an earlier run that ended cleanly or was killed after saving (its
// write-ahead log then still holds the values).
enum class EarlierRun { EndedCleanly, WasKilled };

void SaveProgress(const std::filesystem::path& file, EarlierRun run) {
    const int ended = InChild([&] {
        auto store = PreferenceStore::Open(file);
        store->SetInt("level", 12);
        store->SetString("coins", "345");
        store->Save();
        // SQLite folds its log into the main file when the last connection closes; the kill
        // prevents that, so the log stays beside the file.
        if (run == EarlierRun::WasKilled) ::raise(SIGKILL);
    });
    ASSERT_EQ(ended, run == EarlierRun::WasKilled ? -SIGKILL : 0);
}

// Exit codes of the checks run in the child, so that the parent can tell which failed.
enum Outcome { Shown = 0, ProgressHidden = 2, NotToldOnce = 3, ChangesLost = 4, ToldAgain = 5 };

// Plays a session on a store that can be read but not saved. The one error has to come from
// opening, before anything is set; the two failing saves then add none, and the last value, 14,
// stays readable in memory.
int OpenAndPlay(const std::filesystem::path& file) {
    Platform::Log::Capture log;
    auto store = PreferenceStore::Open(file);
    if (store->GetInt("level") != 12 || store->GetString("coins") != "345") return ProgressHidden;
    const auto errors = ErrorsIn(log);
    if (errors.size() != 1 || errors[0].find("what it holds is shown, but progress cannot be saved") == std::string::npos) {
        return NotToldOnce;
    }
    store->SetInt("level", 13);
    store->Save();
    store->SetInt("level", 14);
    store->Save();
    if (store->GetInt("level") != 14) return ChangesLost;
    return ErrorsIn(log).size() == 1 ? Shown : ToldAgain;
}

TEST_F(Preferences, AStoreInAReadOnlyFolderShowsItsProgressAndSaysOnceThatItCannotBeSaved) {
    for (const EarlierRun run : {EarlierRun::EndedCleanly, EarlierRun::WasKilled}) {
        SCOPED_TRACE(run == EarlierRun::WasKilled ? "killed" : "ended cleanly");
        const TemporaryFolder folder;
        const auto file = folder / "data" / "preferences.sqlite";
        SaveProgress(file, run);
        const int outcome = TestSupport::RunWithReadOnlyFolder(folder.Path(), file.parent_path(), [&] { return OpenAndPlay(file); });
        // Permission bits do not stop a privileged user such as root, so the folder can stay
        // writable and the case would prove nothing.
        if (outcome == TestSupport::FolderStayedWritable) GTEST_SKIP() << "this machine cannot make a folder read-only here";
        EXPECT_EQ(outcome, Shown);
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("level"), 12) << "nothing reached the file";
    }
}

TEST_F(Preferences, AStoreOnAFullDiskShowsItsProgressAndSaysOnceThatItCannotBeSaved) {
    // After a clean end SQLite leaves no log or index beside the file, so the child would have to
    // create them under the limit.
    SaveProgress(File(), EarlierRun::EndedCleanly);
    // SQLite cannot set up the index it keeps beside the file when no file may grow, as on a full disk.
    const int outcome = TestSupport::RunInChild([&] {
        TestSupport::LimitFileSize(0);
        return OpenAndPlay(File());
    });
    EXPECT_EQ(outcome, Shown);
    EXPECT_EQ(Open()->GetInt("level"), 12);
}

TEST_F(Preferences, AnUnopenablePathKeepsPreferencesInMemoryAndLeavesItAlone) {
    // A directory stands where the file should be. That is not a damaged store, so it must be
    // neither renamed nor replaced.
    std::filesystem::create_directories(File());
    Platform::Log::Capture log;
    auto store = Open();
    store->SetInt("k", 1);
    store->Save();
    EXPECT_EQ(store->GetInt("k"), 1);
    ASSERT_EQ(ErrorsIn(log).size(), 1U);
    EXPECT_THAT(ErrorsIn(log)[0], StartsWith("Cannot open the preference store " + File().string()));
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".corrupt"));
}

TEST_F(Preferences, SharedStoreOpensInTheDataFolderUnlessOneIsInstalled) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the text that getenv points to; afterwards old only
    // tells whether the variable was set.
    const std::string previous = old != nullptr ? old : "";
    ::setenv("XDG_DATA_HOME", folder_.Path().c_str(), 1);
    // Drops any installed store, so that Shared opens one in the data folder set above.
    PreferenceStore::Install(nullptr);
    PreferenceStore::Shared().SetInt("shared", 5);
    PreferenceStore::Shared().Save();
    bool found = false;
    // Searches the whole tree, so the test does not depend on the sub-folder the store picks.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path())) {
        if (entry.path().filename() == "preferences.sqlite") {
            found = PreferenceStore::Open(entry.path())->GetInt("shared") == 5;
        }
    }
    EXPECT_TRUE(found);

    auto installed = PreferenceStore::InMemory();
    PreferenceStore* const expected = installed.get();
    PreferenceStore::Install(std::move(installed));
    EXPECT_EQ(&PreferenceStore::Shared(), expected);
    EXPECT_FALSE(PreferenceStore::Shared().Has("shared"));
    if (old != nullptr) {
        ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace

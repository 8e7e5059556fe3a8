/*
 * Checks the file helpers against a real disk: where the app folders land, how atomic writes,
 * whole appends and the repair of a cut log behave, and what is left after a failure. Each test
 * works in its own TemporaryFolder, and those that depend on the environment override it through
 * ScopedVariable. The guards are declared after the folder, so the old variables are back before
 * the folder object goes. The environment is shared by the whole process, so these tests must not
 * run on parallel threads of it.
 */
#include "platform/base/files.h"

#include "support/child_process.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

using Platform::Files::FileError;
using TestSupport::TemporaryFolder;

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old text is copied before anything changes, because setenv and unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        // An unset variable differs from an empty one; a variable that did not exist before is
        // removed again, not left empty.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Used again in the destructor, so the name must outlive the guard, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

// Counts files and folders directly inside the folder, without descending; the default iterator
// marks the end.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(Files, AppFoldersFollowTheXdgVariables) {
    const TemporaryFolder temporary;
    // The path is a temporary that dies with this statement, but setenv copies the value.
    const ScopedVariable data("XDG_DATA_HOME", (temporary / "data").c_str());
    const ScopedVariable cache("XDG_CACHE_HOME", (temporary / "cache").c_str());
    EXPECT_EQ(Platform::Files::DataFolder("game"), temporary / "data" / "game");
    EXPECT_EQ(Platform::Files::CacheFolder("game"), temporary / "cache" / "game");
    EXPECT_TRUE(std::filesystem::is_directory(temporary / "data" / "game"));
    EXPECT_TRUE(std::filesystem::is_directory(temporary / "cache" / "game"));
}

TEST(Files, AppFoldersFallBackToTheHomeFolder) {
    const TemporaryFolder temporary;
    const ScopedVariable home("HOME", temporary.Path().c_str());
    const ScopedVariable data("XDG_DATA_HOME", nullptr);
    // A relative path counts as unset, so the cache folder also falls back to HOME.
    const ScopedVariable cache("XDG_CACHE_HOME", "relative/is/ignored");
    EXPECT_EQ(Platform::Files::DataFolder("game"), temporary / ".local/share/game");
    EXPECT_EQ(Platform::Files::CacheFolder("game"), temporary / ".cache/game");
    EXPECT_FALSE(Platform::Files::DataFolder().filename().empty());
}

TEST(Files, AppFolderNameMustBeOneSegment) {
    const TemporaryFolder temporary;
    const ScopedVariable data("XDG_DATA_HOME", temporary.Path().c_str());
    // Joined to the base, these would mean its parent, the base itself, a folder two levels down
    // and a sibling.
    for (const char* name : {"..", ".", "a/b", "../escape"}) {
        EXPECT_THROW(Platform::Files::DataFolder(name), FileError) << name;
    }
}

TEST(Files, AtomicWriteReplacesTheWholeContentAndLeavesNothingElse) {
    const TemporaryFolder temporary;
    const auto file = temporary / "nested/settings.json";
    Platform::Files::WriteFileAtomically(file, "first version, rather long");
    // The shorter text shows that the old content is replaced: written over it in place, the file
    // would read "secondversion, rather long".
    Platform::Files::WriteFileAtomically(file, "second");
    EXPECT_EQ(Platform::Files::ReadFile(file), "second");
    EXPECT_EQ(EntriesIn(file.parent_path()), 1U);
    // The explicit length keeps the bytes after the embedded zero.
    const std::string binary("a\0b\xFF", 4);
    Platform::Files::WriteFileAtomically(file, binary);
    EXPECT_EQ(Platform::Files::ReadFile(file), binary);
}

TEST(Files, FailedAtomicWriteKeepsTheOldStateAndNoTemporaryFile) {
    const TemporaryFolder temporary;
    // A folder where the file should be: the final rename fails after everything was written.
    std::filesystem::create_directories(temporary / "occupied/child");
    EXPECT_THROW(Platform::Files::WriteFileAtomically(temporary / "occupied", "data"), FileError);
    // The one entry is "occupied" itself, so the temporary file was removed on the way out.
    EXPECT_EQ(EntriesIn(temporary.Path()), 1U);
    EXPECT_TRUE(std::filesystem::is_directory(temporary / "occupied/child"));
    // A file where the folder should be.
    Platform::Files::WriteFileAtomically(temporary / "plain", "kept");
    EXPECT_THROW(Platform::Files::WriteFileAtomically(temporary / "plain/inner", "data"), FileError);
    EXPECT_EQ(Platform::Files::ReadFile(temporary / "plain"), "kept");
}

TEST(Files, ReadingAMissingFileNamesIt) {
    const TemporaryFolder temporary;
    try {
        Platform::Files::ReadFile(temporary / "missing.txt");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open " + (temporary / "missing.txt").string() + ": No such file or directory");
    }
}

TEST(Files, ACutLastLineIsDroppedAndWholeLinesStay) {
    const TemporaryFolder temporary;
    const std::string longCut(10'000, 'y');
    // Pairs of content and what must remain, which is the text up to and including its last
    // newline. With 4095 letters the newline is byte 4096, the last of a 4 KiB block, where a
    // search by blocks could miss it by one.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a\n", "a\n"},
        {"a\nb\n", "a\nb\n"},
        {"a\n{\"cut", "a\n"},
        {"no newline at all", ""},
        {"x\n" + longCut, "x\n"},
        {std::string(4095, 'z') + "\n" + longCut, std::string(4095, 'z') + "\n"},
        {longCut + "\n", longCut + "\n"},
    };
    for (const auto& [content, kept] : cases) {
        Platform::Files::WriteFileAtomically(temporary / "log", content);
        Platform::Files::DropCutLastLine(temporary / "log");
        EXPECT_EQ(Platform::Files::ReadFile(temporary / "log"), kept) << content.substr(0, 20);
    }
    EXPECT_NO_THROW(Platform::Files::DropCutLastLine(temporary / "missing"));
    EXPECT_FALSE(std::filesystem::exists(temporary / "missing"));
}

TEST(Files, AppendingAddsTheWholeTextOrNothing) {
    const TemporaryFolder temporary;
    Platform::Files::AppendWhole(temporary / "log", "one\n");
    Platform::Files::AppendWhole(temporary / "log", "two\n");
    EXPECT_EQ(Platform::Files::ReadFile(temporary / "log"), "one\ntwo\n");
    // The child cannot grow the file past a few more bytes, as on a disk that fills midway.
    const int outcome = TestSupport::RunInChild([&] {
        TestSupport::LimitFileSize(10);
        // A failed expectation in the child would not reach the parent's results, so the outcome
        // travels back as a number. The file holds 8 bytes, so the cap of 10 lets 2 more in before
        // the write fails, and those must be taken back.
        try {
            Platform::Files::AppendWhole(temporary / "log", "a line longer than the room left\n");
        } catch (const FileError&) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(Platform::Files::ReadFile(temporary / "log"), "one\ntwo\n");
    // Unlike the atomic write, an append does not create missing folders.
    EXPECT_THROW(Platform::Files::AppendWhole(temporary / "no-folder" / "log", "x"), FileError);
}

}  // namespace

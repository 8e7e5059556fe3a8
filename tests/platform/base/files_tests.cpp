#include "platform/base/files.h"

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Platform::Files::FileError;
using TestSupport::TemporaryFolder;

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(Files, AppFoldersFollowTheXdgVariables) {
    const TemporaryFolder temporary;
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
    const ScopedVariable cache("XDG_CACHE_HOME", "relative/is/ignored");
    EXPECT_EQ(Platform::Files::DataFolder("game"), temporary / ".local/share/game");
    EXPECT_EQ(Platform::Files::CacheFolder("game"), temporary / ".cache/game");
    EXPECT_FALSE(Platform::Files::DataFolder().filename().empty());
}

TEST(Files, AppFolderNameMustBeOneSegment) {
    const TemporaryFolder temporary;
    const ScopedVariable data("XDG_DATA_HOME", temporary.Path().c_str());
    for (const char* name : {"..", ".", "a/b", "../escape"}) {
        EXPECT_THROW(Platform::Files::DataFolder(name), FileError) << name;
    }
}

TEST(Files, AtomicWriteReplacesTheWholeContentAndLeavesNothingElse) {
    const TemporaryFolder temporary;
    const auto file = temporary / "nested/settings.json";
    Platform::Files::WriteFileAtomically(file, "first version, rather long");
    Platform::Files::WriteFileAtomically(file, "second");
    EXPECT_EQ(Platform::Files::ReadFile(file), "second");
    EXPECT_EQ(EntriesIn(file.parent_path()), 1U);
    const std::string binary("a\0b\xFF", 4);
    Platform::Files::WriteFileAtomically(file, binary);
    EXPECT_EQ(Platform::Files::ReadFile(file), binary);
}

TEST(Files, FailedAtomicWriteKeepsTheOldStateAndNoTemporaryFile) {
    const TemporaryFolder temporary;
    // A folder where the file should be: the final rename fails after everything was written.
    std::filesystem::create_directories(temporary / "occupied/child");
    EXPECT_THROW(Platform::Files::WriteFileAtomically(temporary / "occupied", "data"), FileError);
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

}  // namespace

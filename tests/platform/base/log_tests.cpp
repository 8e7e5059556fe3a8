/*
 * Checks that captures collect messages while they live and that the log file gets its lines until
 * file logging stops. The log is reached through free functions with shared state, so the second
 * test has to switch off what it switched on.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using Platform::Log::Entry;
using Platform::Log::Level;

TEST(Log, NestedCapturesEachSeeEveryMessageUntilTheyEnd) {
    Platform::Log::Capture outer;
    Platform::Log::Info("first");
    {
        Platform::Log::Capture inner;
        Platform::Log::Warning("second");
        EXPECT_EQ(inner.Entries(), (std::vector<Entry>{{Level::Warning, "second"}}));
    }
    Platform::Log::Error("third");
    EXPECT_EQ(outer.Entries(),
              (std::vector<Entry>{{Level::Info, "first"}, {Level::Warning, "second"}, {Level::Error, "third"}}));
    EXPECT_TRUE(outer.Contains(Level::Error, "third"));
    EXPECT_FALSE(outer.Contains(Level::Info, "third"));
    outer.Clear();
    EXPECT_TRUE(outer.Entries().empty());
}

TEST(Log, AppendsToTheLogFileUntilStopped) {
    const auto folder = std::filesystem::temp_directory_path() / ("log-test-" + std::to_string(getpid()));
    const auto file = folder / "nested" / "game.log";
    Platform::Log::SetConsoleLevel(Level::Error);
    // Nothing here creates the folders, so the log has to make them.
    Platform::Log::SetFile(file);
    Platform::Log::Info("kept");
    const std::vector<std::string> many = {"one", "two"};
    Platform::Log::WriteMany(Level::Warning, many);
    // An empty path ends file logging, so the next message must not reach the file.
    Platform::Log::SetFile({});
    Platform::Log::Info("not kept");
    Platform::Log::SetConsoleLevel(Level::Info);
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    // The Info line is there although the console level was Error: that level does not filter the
    // file.
    EXPECT_EQ(content.str(), "Info: kept\nWarning: one\nWarning: two\n");
    std::filesystem::remove_all(folder);
}

}  // namespace

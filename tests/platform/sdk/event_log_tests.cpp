/*
 * Checks the event log as a file of JSON lines, by appending records and reading the file back.
 * The promise behind the tests is that each complete line parses by itself, whatever text a record
 * holds and whether the disk filled or an earlier run stopped midway. Write failures are looked
 * for in captured log messages, since Append must not throw, and the full disk is imitated in a
 * child process.
 */
#include "platform/sdk/event_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/core/utc_clock.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace {

using Platform::Sdk::EventLog;
using Json = nlohmann::json;

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(EventLog, EachRecordIsOneLineWithTimeAndServiceFirst) {
    TestSupport::TemporaryFolder folder;
    EventLog log(folder / "nested" / "events.jsonl");
    Platform::UtcClock::Set(1767225600.5);
    // The line break inside the name has to be escaped as \n in the JSON, or this record would
    // spread over two lines.
    log.Append("analytics", {{"type", "event"}, {"name", "a\nb"}});
    log.Append("social", {{"type", "app_event"}, {"value_to_sum", 1.5}});
    const std::vector<std::string> lines = Lines(folder / "nested" / "events.jsonl");
    ASSERT_EQ(lines.size(), 2U);
    const Json first = Json::parse(lines[0]);
    // The clock was set to this value before the append, so the recorded time is bounded from
    // below, not compared exactly.
    EXPECT_GE(first["time"].get<double>(), 1767225600.5);
    EXPECT_EQ(first["service"], "analytics");
    EXPECT_EQ(first["name"], "a\nb");
    // Parsing loses the order of the keys, so the raw text is checked; rfind with position 0 tests
    // for a prefix.
    EXPECT_EQ(lines[0].rfind(R"({"time":)", 0), 0U);
    EXPECT_EQ(Json::parse(lines[1])["value_to_sum"], 1.5);
}

TEST(EventLog, TextThatIsNotUtf8IsReplacedInsteadOfLosingTheLine) {
    TestSupport::TemporaryFolder folder;
    EventLog log(folder / "events.jsonl");
    log.Append("analytics", {{"name", std::string("bad \xff byte")}});
    const std::vector<std::string> lines = Lines(folder / "events.jsonl");
    ASSERT_EQ(lines.size(), 1U);
    // The byte 0xFF cannot occur in UTF-8; U+FFFD, encoded as EF BF BD, takes its place and the
    // rest of the text survives.
    EXPECT_EQ(Json::parse(lines[0])["name"], "bad \xEF\xBF\xBD byte");
}

TEST(EventLog, AnUnwritableLogIsReportedOnceAndNeverThrows) {
    TestSupport::TemporaryFolder folder;
    std::ofstream(folder / "file") << "x";
    // A regular file stands where the log needs a folder, so the log cannot be opened.
    EventLog log(folder / "file" / "events.jsonl");
    EXPECT_FALSE(log.IsWritable());
    Platform::Log::Capture capture;
    log.Append("analytics", {{"type", "event"}});
    log.Append("analytics", {{"type", "event"}});
    ASSERT_EQ(capture.Entries().size(), 1U);
    EXPECT_EQ(capture.Entries()[0].level, Platform::Log::Level::Error);
}

TEST(EventLog, ADiskThatFillsMidwayLeavesNoCutLine) {
    TestSupport::TemporaryFolder folder;
    const auto file = folder / "events.jsonl";
    EventLog(file).Append("analytics", {{"name", "first"}});
    const auto size = std::filesystem::file_size(file);
    // The size limit holds for a whole process, so it is set in a child and the result comes back
    // as its exit code.
    const int outcome = TestSupport::RunInChild([&] {
        // Ten bytes of room: a record's opening {"time": takes eight of them, so neither append
        // can fit.
        TestSupport::LimitFileSize(static_cast<std::size_t>(size) + 10);
        Platform::Log::Capture capture;
        EventLog log(file);
        log.Append("analytics", {{"name", "second, longer than the room left"}});
        log.Append("analytics", {{"name", "third"}});
        return capture.Entries().size() == 1 ? 0 : 1;
    });
    EXPECT_EQ(outcome, 0) << "the failure is reported once";
    // The exact old size shows that bytes written before the failure were taken back.
    EXPECT_EQ(std::filesystem::file_size(file), size);
    EXPECT_EQ(Json::parse(Lines(file).at(0))["name"], "first");
}

TEST(EventLog, ALineCutInAnEarlierRunIsDroppedWhenTheLogIsNextWritten) {
    TestSupport::TemporaryFolder folder;
    const auto file = folder / "events.jsonl";
    // The second line ends without a line break, as if the program had stopped while writing it.
    Platform::Files::WriteFileAtomically(file, "{\"service\":\"analytics\"}\n{\"time\":17672");
    EventLog log(file);
    log.Append("social", {{"name", "next"}});
    log.Append("social", {{"name", "after"}});
    const std::vector<std::string> lines = Lines(file);
    // One old line and two new ones: had the fragment stayed, "next" would have been glued to it
    // and neither would parse.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], "{\"service\":\"analytics\"}");
    EXPECT_EQ(Json::parse(lines[1])["name"], "next");
    EXPECT_EQ(Json::parse(lines[2])["name"], "after");
}

}  // namespace

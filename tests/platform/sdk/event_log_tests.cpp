#include "platform/sdk/event_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/utc_clock.h"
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
    log.Append("analytics", {{"type", "event"}, {"name", "a\nb"}});
    log.Append("social", {{"type", "app_event"}, {"value_to_sum", 1.5}});
    const std::vector<std::string> lines = Lines(folder / "nested" / "events.jsonl");
    ASSERT_EQ(lines.size(), 2U);
    const Json first = Json::parse(lines[0]);
    EXPECT_GE(first["time"].get<double>(), 1767225600.5);
    EXPECT_EQ(first["service"], "analytics");
    EXPECT_EQ(first["name"], "a\nb");
    EXPECT_EQ(lines[0].rfind(R"({"time":)", 0), 0U);
    EXPECT_EQ(Json::parse(lines[1])["value_to_sum"], 1.5);
}

TEST(EventLog, TextThatIsNotUtf8IsReplacedInsteadOfLosingTheLine) {
    TestSupport::TemporaryFolder folder;
    EventLog log(folder / "events.jsonl");
    log.Append("analytics", {{"name", std::string("bad \xff byte")}});
    const std::vector<std::string> lines = Lines(folder / "events.jsonl");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(Json::parse(lines[0])["name"], "bad \xEF\xBF\xBD byte");
}

TEST(EventLog, AnUnwritableLogIsReportedOnceAndNeverThrows) {
    TestSupport::TemporaryFolder folder;
    std::ofstream(folder / "file") << "x";
    EventLog log(folder / "file" / "events.jsonl");
    EXPECT_FALSE(log.IsWritable());
    Platform::Log::Capture capture;
    log.Append("analytics", {{"type", "event"}});
    log.Append("analytics", {{"type", "event"}});
    ASSERT_EQ(capture.Entries().size(), 1U);
    EXPECT_EQ(capture.Entries()[0].level, Platform::Log::Level::Error);
}

}  // namespace

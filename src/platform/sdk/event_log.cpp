#include "platform/sdk/event_log.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/sdk/sdk_slot.h"
#include "platform/core/utc_clock.h"

namespace Platform::Sdk {

namespace {

std::ofstream OpenForAppending(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return std::ofstream(file, std::ios::app | std::ios::binary);
}

}  // namespace

EventLog::EventLog(std::filesystem::path file) : file_(std::move(file)) {}

EventLog& EventLog::Shared() {
    return SdkSlot<EventLog>::Get([] { return std::make_unique<EventLog>(Files::DataFolder() / "events.jsonl"); });
}

void EventLog::Install(std::unique_ptr<EventLog> log) { SdkSlot<EventLog>::Install(std::move(log)); }

bool EventLog::IsWritable() const { return OpenForAppending(file_).good(); }

void EventLog::Append(std::string_view service, const nlohmann::ordered_json& record) {
    nlohmann::ordered_json line = {{"time", UtcClock::Now()}, {"service", service}};
    for (const auto& [name, value] : record.items()) line[name] = value;
    // Invalid UTF-8 from a caller is replaced rather than thrown, so one bad text cannot stop
    // the record of everything else.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    try {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
        // A line cut by a full disk or a killed process in an earlier run would glue itself to
        // the first line of this one.
        if (!opened_) Files::DropCutLastLine(file_);
        opened_ = true;
        Files::AppendWhole(file_, text);
    } catch (const Files::FileError& error) {
        if (failureReported_) return;
        failureReported_ = true;
        Log::Error("The SDK event log cannot be written: " + file_.string() + " (" + error.what() + ")");
    }
}

}  // namespace Platform::Sdk

// The local record of what the stand-in SDKs would have sent to their services: one JSON object
// per line, appended to a file in the user's data folder. Every line carries the time ("time",
// UTC seconds) and the service it belongs to ("service"), then the record's own members.
// Nothing secret is ever written here.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform::Sdk {

class EventLog {
public:
    explicit EventLog(std::filesystem::path file);

    // The process-wide log, "events.jsonl" in the data folder, unless one was installed.
    static EventLog& Shared();
    // Tests install a log in a temporary folder; nullptr brings the default back.
    static void Install(std::unique_ptr<EventLog> log);

    const std::filesystem::path& File() const { return file_; }

    // True when a line can be appended (the folder and file are writable).
    bool IsWritable() const;
    // Appends one whole line, or nothing (a full disk); a cut last line left by an earlier run is
    // dropped first. A write that fails is logged once, not thrown: the game goes on.
    void Append(std::string_view service, const nlohmann::ordered_json& record);

private:
    std::filesystem::path file_;
    bool opened_ = false;
    bool failureReported_ = false;
};

}  // namespace Platform::Sdk

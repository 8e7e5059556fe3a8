// Starts another program as a process of its own, never through a shell: the arguments reach it
// exactly as given. The program is found on PATH unless it is named by a path. The process is
// detached (its own session, reaped by the system), so the game neither waits for it nor leaves a
// zombie behind.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk {

// None once the program runs; else why it could not be started.
std::optional<std::string> StartDetachedProcess(const std::vector<std::string>& arguments);

}  // namespace Platform::Sdk

// Small pieces of request handling that need no server: the rank in a level path and the log line
// of a request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace LevelServer {

// A rank is a non-negative decimal that fits in 32 bits; anything else is none.
std::optional<std::int32_t> ParseRank(std::string_view text);

// One log line: peer, method, path and status. Headers are never part of it (the
// Authorization header carries the token), and control characters in the path are escaped so a
// request cannot forge log lines.
std::string RequestLogLine(std::string_view peer, std::string_view method, std::string_view path,
                           int status);

}  // namespace LevelServer

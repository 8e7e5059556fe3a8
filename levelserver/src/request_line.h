// Small pieces of request handling that need no server: the path of a request target, the rank in
// a level path and the log line of a request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LevelServer {

// The path of a request target (what precedes any "?"), percent-decoded once; a "%" not followed
// by two hexadecimal digits stays as it is.
std::string DecodedPath(std::string_view target);

// The segments of the path that stand where the pattern has "*", when the path has the pattern's
// segments ("/v8/levels/*/*": "/v8/levels/like/en-001" gives "like" and "en-001"); a "*" takes
// one non-empty segment.
std::optional<std::vector<std::string_view>> MatchPath(std::string_view path, std::string_view pattern);

// A rank is a non-negative decimal that fits in 32 bits; anything else is none.
std::optional<std::int32_t> ParseRank(std::string_view text);

// One log line: peer, method, path and status. Headers are never part of it (the
// Authorization header carries the token), and control characters in the path are escaped so a
// request cannot forge log lines.
std::string RequestLogLine(std::string_view peer, std::string_view method, std::string_view path,
                           int status);

}  // namespace LevelServer

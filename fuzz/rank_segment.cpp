// Arbitrary bytes as the rank segment of a level path: a rank is read only from plain decimal
// digits, never negative, and written back it gives the same number; the request's log line never
// carries a control character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "request_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view segment(reinterpret_cast<const char*>(data), size);
    if (const auto rank = LevelServer::ParseRank(segment)) {
        const bool digits = std::all_of(segment.begin(), segment.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || *rank < 0 || LevelServer::ParseRank(std::to_string(*rank)) != rank) __builtin_trap();
    }
    const std::string line = LevelServer::RequestLogLine(segment, "GET", segment, 400);
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        __builtin_trap();
    }
    return 0;
}

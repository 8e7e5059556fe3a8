#include "request_line.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace LevelServer {
namespace {

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::optional<std::int32_t> ParseRank(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int32_t rank = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rank);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return rank;
}

std::string RequestLogLine(std::string_view peer, std::string_view method, std::string_view path,
                           int status) {
    return Escaped(peer) + " \"" + Escaped(method) + " " + Escaped(path) + "\" " +
           std::to_string(status);
}

}  // namespace LevelServer

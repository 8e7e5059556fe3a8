/*
 * Takes a request target apart and formats its log line, using pure functions without shared
 * state. DecodedPath cuts off the query and decodes the rest, MatchPath compares a path with a
 * pattern segment by segment, and ParseRank reads a captured number. MatchPath returns views into
 * the path it was given, so that string must outlive the captures.
 */
#include "request_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace LevelServer {
namespace {

// Quotes and backslashes are escaped too, as the log line puts method and path in quotes and a
// backslash starts an escape. A newline becomes the four characters \x0a, which with the
// terminating null fill the five-byte buffer.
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

// The value of a hexadecimal digit, or -1.
int HexDigit(char c) {
    const auto digit = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

// Empty segments are kept: "/v8/levels" gives "", "v8" and "levels", and a trailing slash adds one
// more, so it changes the count that MatchPath compares.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    for (std::size_t start = 0;;) {
        const std::size_t end = path.find('/', start);
        segments.push_back(path.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return segments;
        }
        start = end + 1;
    }
}

}  // namespace

std::string DecodedPath(std::string_view target) {
    // The query is cut before decoding, so an encoded "%3F" becomes a "?" within the path instead
    // of ending it.
    const std::string_view path = target.substr(0, target.find('?'));
    std::string decoded;
    decoded.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Both digits must lie inside the path, so a final "%4" is copied as it stands. "%41"
        // gives 4 * 16 + 1 = 65, "A".
        const int high = path[i] == '%' && i + 2 < path.size() ? HexDigit(path[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(path[i + 2]) : -1;
        if (low >= 0) {
            decoded.push_back(static_cast<char>(high * 16 + low));
            // Skipping both digits keeps decoding to one pass: "%2541" becomes "%41" and not "A".
            i += 2;
        } else {
            decoded.push_back(path[i]);
        }
    }
    return decoded;
}

std::optional<std::vector<std::string_view>> MatchPath(std::string_view path, std::string_view pattern) {
    const std::vector<std::string_view> segments = Segments(path);
    const std::vector<std::string_view> expected = Segments(pattern);
    if (segments.size() != expected.size()) {
        return std::nullopt;
    }
    std::vector<std::string_view> captures;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // An empty segment under "*" falls through to the comparison, where it differs from "*"
        // and rejects the path.
        if (expected[i] == "*" && !segments[i].empty()) {
            captures.push_back(segments[i]);
        } else if (expected[i] != segments[i]) {
            return std::nullopt;
        }
    }
    return captures;
}

std::optional<std::int32_t> ParseRank(std::string_view text) {
    // std::from_chars would accept a leading minus, so the digits are checked first. "007" passes
    // and gives 7.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int32_t rank = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rank);
    // Digits alone can still overflow: "2147483648" is one above the largest 32-bit value and
    // gives none.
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

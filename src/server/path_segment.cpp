#include "server/path_segment.h"

#include <algorithm>
#include <array>

namespace Vantle::Data {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void AppendEncoded(std::string& out, unsigned char c) {
    static constexpr std::array<char, 16> Hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    out += '%';
    out += Hex[c >> 4];
    out += Hex[c & 0x0F];
}

}  // namespace

std::string PathSegment(std::string_view value) {
    const bool onlyDots = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c == '.'; });
    std::string segment;
    segment.reserve(value.size());
    for (const char byte : value) {
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c) && !onlyDots) {
            segment += byte;
        } else {
            AppendEncoded(segment, c);
        }
    }
    return segment;
}

}  // namespace Vantle::Data

/*
 * Both public functions share one loop over the bytes and differ only in whether unreserved
 * characters pass unchanged. Working on bytes, it gives a multi-byte UTF-8 character one escape
 * per byte: "é" becomes %C3%A9.
 */
#include "platform/base/url_encoding.h"

#include <array>

namespace Platform::Url {
namespace {

// Explicit ranges keep the answer independent of the C locale.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void AppendEncoded(std::string& out, unsigned char c) {
    static constexpr std::array<char, 16> Hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    out += '%';
    // High half first: '/' is 0x2F, giving "%2F".
    out += Hex[c >> 4];
    out += Hex[c & 0x0F];
}

std::string Encode(std::string_view value, bool keepUnreserved) {
    std::string encoded;
    encoded.reserve(value.size());
    for (const char byte : value) {
        // Where char is signed, a byte above 0x7F would otherwise give a negative table index.
        const auto c = static_cast<unsigned char>(byte);
        if (keepUnreserved && IsUnreserved(c)) {
            encoded += byte;
        } else {
            AppendEncoded(encoded, c);
        }
    }
    return encoded;
}

}  // namespace

std::string PercentEncode(std::string_view value) { return Encode(value, true); }

std::string PercentEncodeAll(std::string_view value) { return Encode(value, false); }

}  // namespace Platform::Url

// Arbitrary bytes as the Authorization header of a level server request: it is accepted exactly
// when it is the bearer scheme, in any letter case, followed by the token.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bearer_token.h"

namespace {

// Any token serves; this one belongs to no server.
constexpr std::string_view Token = "fuzzToken0123456789abcdefghijKLMN";

bool IsBearerScheme(std::string_view scheme) {
    constexpr std::string_view Expected = "bearer ";
    return scheme.size() == Expected.size() &&
           std::equal(scheme.begin(), scheme.end(), Expected.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LevelServer::BearerToken token(Token);
    const std::string_view header(reinterpret_cast<const char*>(data), size);
    const bool expected = header.size() == 7 + Token.size() && IsBearerScheme(header.substr(0, 7)) && header.substr(7) == Token;
    if (token.Accepts(header) != expected) __builtin_trap();
    return 0;
}

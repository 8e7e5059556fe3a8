#include "bearer_token.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <array>
#include <cctype>
#include <stdexcept>

namespace LevelServer {
namespace {

constexpr std::string_view Scheme = "bearer ";

// Comparing digests rather than the texts makes the comparison's length, and so its time, the
// same whatever the length of what was sent.
std::string Digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return std::string(reinterpret_cast<const char*>(digest.data()), digest.size());
}

// The scheme name is case-insensitive in HTTP.
bool StartsWithScheme(std::string_view header) {
    if (header.size() < Scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < Scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(header[i])) != Scheme[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

BearerToken::BearerToken(std::string_view token) : digest_(Digest(token)) {
    if (token.empty()) {
        throw std::invalid_argument("an empty bearer token would let anyone in");
    }
}

bool BearerToken::Accepts(std::string_view authorizationHeader) const {
    if (!StartsWithScheme(authorizationHeader)) {
        return false;
    }
    const std::string sent = Digest(authorizationHeader.substr(Scheme.size()));
    return CRYPTO_memcmp(sent.data(), digest_.data(), digest_.size()) == 0;
}

}  // namespace LevelServer

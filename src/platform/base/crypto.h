// Standard Base64 (RFC 4648 alphabet, with padding) and AES in ECB mode with PKCS#7 padding.
// Every failure throws CryptoError with a message that says what was wrong with the input.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Crypto {

using Bytes = std::vector<std::uint8_t>;

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict decoding: only the standard alphabet, length a multiple of four, '=' only as padding at
// the end, no white space.
Bytes DecodeBase64(std::string_view text);
std::string EncodeBase64(std::span<const std::uint8_t> data);

// The key size picks the cipher: 16 bytes AES-128, 24 AES-192, 32 AES-256.
Bytes DecryptAesEcb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipherText);
Bytes EncryptAesEcb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plainText);

}  // namespace Platform::Crypto

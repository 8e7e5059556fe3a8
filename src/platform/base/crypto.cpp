/*
 * Turns bytes into Base64 text and back, and runs AES in ECB mode through OpenSSL's EVP interface.
 * Decoding counts the closing '=' first, then gathers six bits per character through a table built
 * at compile time. Both AES directions share RunCipher, where the key length alone selects the
 * cipher and OpenSSL adds or strips the padding. No state is kept between calls, and a rejected
 * input or failed cipher step ends in a CryptoError, so no partial result is returned.
 */
#include "platform/base/crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace Platform::Crypto {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t AesBlockSize = 16;
constexpr int NotInAlphabet = -1;

// Inverts Alphabet, so that a character's byte value gives its six-bit value: 'A' gives 0, 'a' 26,
// '0' 52 and '/' 63. The other entries, '=' among them, stay NotInAlphabet.
constexpr std::array<int, 256> DecodingTable() {
    std::array<int, 256> table{};
    table.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        // A plain char may be negative, hence the cast before it serves as an index.
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> Sextets = DecodingTable();

// Names a character for an error message: visible ASCII in quotes, and the rest, space included,
// in hexadecimal, so a newline reads byte 0x0A.
std::string Printable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    static constexpr std::string_view Hex = "0123456789ABCDEF";
    return std::string("byte 0x") + Hex[byte >> 4] + Hex[byte & 0x0F];
}

// How many '=' end the text; throws when '=' stands anywhere else.
std::size_t CheckedPadding(std::string_view text) {
    // At most two are counted, so in "A===" the '=' at position 1 stays in the searched part and
    // is reported as misplaced.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::size_t misplaced = text.substr(0, text.size() - padding).find('=');
    if (misplaced != std::string_view::npos) {
        throw CryptoError("Invalid Base64: padding '=' at position " + std::to_string(misplaced) +
                          " is not at the end");
    }
    return padding;
}

int SextetAt(std::string_view text, std::size_t position) {
    const int sextet = Sextets[static_cast<unsigned char>(text[position])];
    if (sextet == NotInAlphabet) {
        throw CryptoError("Invalid Base64: " + Printable(text[position]) + " at position " +
                          std::to_string(position) + " is not in the Base64 alphabet");
    }
    return sextet;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherForKey(std::size_t keySize) {
    switch (keySize) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default:
        throw CryptoError("Invalid AES key: " + std::to_string(keySize) + " bytes, expected 16, 24 or 32");
    }
}

// EVP takes lengths as int; the block subtracted from the limit leaves room for output up to 16
// bytes longer than the input.
int OpenSslLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX) - AesBlockSize) {
        throw CryptoError("AES input of " + std::to_string(size) + " bytes is too large");
    }
    return static_cast<int>(size);
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

Bytes RunCipher(Direction direction, std::span<const std::uint8_t> key, std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = CipherForKey(key.size());
    const int inputLength = OpenSslLength(input.size());
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr,
                                      static_cast<int>(direction)) != 1) {
        throw CryptoError("AES cipher could not be set up");
    }
    // Encryption adds 1 to 16 bytes of padding, so 16 bytes in give 32 out; the spare block covers
    // that.
    Bytes output(input.size() + AesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), inputLength) != 1) {
        throw CryptoError("AES cipher failed");
    }
    int finalWritten = 0;
    // The padding is added or checked only here, so the last bytes come out now and go right after
    // those already written.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        throw CryptoError("Invalid AES padding: wrong key or damaged cipher text");
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return output;
}

}  // namespace

Bytes DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw CryptoError("Invalid Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    const std::size_t padding = CheckedPadding(text);
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    const std::size_t dataEnd = text.size() - padding;
    std::uint32_t accumulator = 0;
    int bits = 0;
    for (std::size_t position = 0; position < dataEnd; ++position) {
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(SextetAt(text, position));
        bits += 6;
        // At most 12 bits are pending here, so one byte per round is enough. "TQ==" gives T = 19
        // and Q = 16, 12 bits whose upper eight are 0x4D; the four left over are not output.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((accumulator >> bits) & 0xFFU));
        }
    }
    return bytes;
}

std::string EncodeBase64(std::span<const std::uint8_t> data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, data.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(data[i]) << 16;
        if (count > 1) group |= static_cast<std::uint32_t>(data[i + 1]) << 8;
        if (count > 2) group |= static_cast<std::uint32_t>(data[i + 2]);
        for (std::size_t sextet = 0; sextet < 4; ++sextet) {
            // A group of count bytes fills count + 1 characters and '=' fills the rest: the single
            // byte 0x4D gives group 0x4D0000, then 'T', 'Q' and two '='.
            text.push_back(sextet <= count ? Alphabet[(group >> (18 - 6 * sextet)) & 0x3FU] : '=');
        }
    }
    return text;
}

Bytes DecryptAesEcb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipherText) {
    // Called only for its check, so that a wrong key size is reported before a wrong cipher text
    // length.
    CipherForKey(key.size());
    if (cipherText.empty() || cipherText.size() % AesBlockSize != 0) {
        throw CryptoError("Invalid AES cipher text: length " + std::to_string(cipherText.size()) +
                          " is not a positive multiple of 16 bytes");
    }
    return RunCipher(Direction::Decrypt, key, cipherText);
}

Bytes EncryptAesEcb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plainText) {
    return RunCipher(Direction::Encrypt, key, plainText);
}

}  // namespace Platform::Crypto

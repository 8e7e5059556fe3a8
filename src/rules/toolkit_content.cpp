// Decryption of the answer content of level records.
#include "rules/argument_error.h"
#include "rules/toolkit.h"
#include "platform/base/crypto.h"

namespace Vantle::Appendix {
namespace {

// U+FEFF at the very start of a text marks its encoding and is not part of the answer.
constexpr char16_t ByteOrderMark = u'\uFEFF';

// Answers 0..15, or -1 for any other character, which cannot be mistaken for a digit: 'b' gives 1
// + 10 = 11.
int HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

std::vector<std::uint8_t> KeyBytes(std::string_view hexKey) {
    try {
        return Toolkit::HexStringToBytes(hexKey);
    } catch (const ArgumentError&) {
        // HexStringToBytes reports its own parameter, "hex"; rethrowing names the one Decrypt's
        // caller passed.
        throw ArgumentError("Invalid key.", "key");
    }
}

}  // namespace

std::u16string Toolkit::Decrypt(std::string_view base64Content, std::string_view hexKey) {
    if (base64Content.empty()) throw ArgumentError("Invalid content.", "content");
    if (hexKey.empty()) throw ArgumentError("Invalid key.", "key");
    const std::vector<std::uint8_t> key = KeyBytes(hexKey);
    const Platform::Crypto::Bytes data = Platform::Crypto::DecodeBase64(base64Content);
    const Platform::Crypto::Bytes plain = Platform::Crypto::DecryptAesEcb(key, data);
    std::u16string text = Platform::Text::ToUtf16(
        std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
    // The emptiness test guards front(). Only one mark is dropped, and a U+FEFF further on stays
    // in the text.
    if (!text.empty() && text.front() == ByteOrderMark) text.erase(0, 1);
    return text;
}

std::vector<std::uint8_t> Toolkit::HexStringToBytes(std::string_view hex) {
    // Checked before the loop so that hex[i + 1] always exists. Empty text passes and gives no
    // bytes, so Decrypt tests for an empty key itself.
    if (hex.size() % 2 != 0) throw ArgumentError("Invalid hexadecimal text: odd number of digits.", "hex");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigitValue(hex[i]);
        const int low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0) throw ArgumentError("Invalid hexadecimal text: not a hexadecimal digit.", "hex");
        // The first digit is the high half: "3F" gives 3 * 16 + 15 = 63.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

}  // namespace Vantle::Appendix

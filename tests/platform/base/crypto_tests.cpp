/*
 * Tests for Base64 coding and AES in ECB mode, on byte vectors built by small helpers. Valid input
 * is checked by round trips and by known results. Bad input is checked through ErrorOf, which
 * turns a thrown CryptoError into its text, so the exact wording of the messages is part of what
 * is tested.
 */
#include "platform/base/crypto.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Platform::Crypto::Bytes;
using Platform::Crypto::CryptoError;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A repeatable key of the asked size, valid or not: 1, 8, 15 and so on. At 32 bytes the last value
// is 31 * 7 + 1 = 218, so nothing wraps and all bytes differ.
Bytes Key(std::size_t size) {
    Bytes key(size);
    for (std::size_t i = 0; i < size; ++i) key[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return key;
}

// Gives "no error" when nothing is thrown, so a missing exception shows up as a text mismatch.
// Other exception types pass through.
template <typename Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const CryptoError& error) {
        return error.what();
    }
    return "no error";
}

// Lengths 0 to 6 cover each remainder by 3 twice or more: one byte left over gives two padding
// signs, two give one, none gives none.
TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
    const std::pair<const char*, const char*> rows[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : rows) {
        EXPECT_EQ(Platform::Crypto::EncodeBase64(BytesOf(plain)), encoded);
        EXPECT_EQ(Platform::Crypto::DecodeBase64(encoded), BytesOf(plain)) << encoded;
    }
    // Each byte value once, which also reaches the last two signs of the alphabet: 0xF9 starts a
    // group and gives '+', 0xFC gives '/'. The counter is an int because a byte could never reach
    // 256.
    const Bytes all = [] { Bytes b(256); for (int i = 0; i < 256; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i); return b; }();
    EXPECT_EQ(Platform::Crypto::DecodeBase64(Platform::Crypto::EncodeBase64(all)), all);
}

// The rows also fix the order of checks: the text with a line break has 9 characters and fails on
// length before the break is looked at. Padding may stand only in the last two places, so "Z==="
// fails at position 1. Printable characters are quoted, while a space is given as a byte value.
TEST(Base64, RejectsMalformedTextWithAClearMessage) {
    const std::pair<const char*, const char*> rows[] = {
        {"Zm9", "Invalid Base64: length 3 is not a multiple of 4"},
        {"Zm9vY", "Invalid Base64: length 5 is not a multiple of 4"},
        {"Zm-v", "Invalid Base64: '-' at position 2 is not in the Base64 alphabet"},
        {"Zm9 ", "Invalid Base64: byte 0x20 at position 3 is not in the Base64 alphabet"},
        {"Zm9v\nYmFy", "Invalid Base64: length 9 is not a multiple of 4"},
        {"Z=9v", "Invalid Base64: padding '=' at position 1 is not at the end"},
        {"Zg==Zg==", "Invalid Base64: padding '=' at position 2 is not at the end"},
        {"Z===", "Invalid Base64: padding '=' at position 1 is not at the end"},
        {"====", "Invalid Base64: padding '=' at position 0 is not at the end"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ErrorOf([&] { Platform::Crypto::DecodeBase64(row.first); }), row.second) << row.first;
    }
}

TEST(Aes, RoundTripsForEveryKeySize) {
    for (std::size_t size : {16U, 24U, 32U}) {
        for (std::string_view plain : {"", "a", "exactly16bytes!!", "Crème,brûlée,ıİ,7 answers,of,a,level"}) {
            const Bytes cipher = Platform::Crypto::EncryptAesEcb(Key(size), BytesOf(plain));
            EXPECT_EQ(cipher.size() % 16, 0U);
            // Strictly longer, because padding is added even to full blocks: 16 bytes become 32
            // and empty text becomes 16.
            EXPECT_GT(cipher.size(), plain.size());
            EXPECT_EQ(Platform::Crypto::DecryptAesEcb(Key(size), cipher), BytesOf(plain));
        }
    }
}

TEST(Aes, MatchesTheStandardTestVector) {
    // FIPS-197 appendix C.1 key and block; the second block is the PKCS#7 padding block.
    const Bytes key = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
    const Bytes plain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const Bytes cipher = Platform::Crypto::EncryptAesEcb(key, plain);
    ASSERT_EQ(cipher.size(), 32U);
    const Bytes expected = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30, 0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
    // Only the first block is compared with the vector. ECB encrypts each block by itself, so the
    // padding block cannot affect it.
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), expected);
}

TEST(Aes, ReportsWhatIsWrong) {
    // These 12 bytes pad to a single block of 16, so cutting one byte below gives the length 15 in
    // the message.
    const Bytes cipher = Platform::Crypto::EncryptAesEcb(Key(16), BytesOf("some answers"));
    EXPECT_EQ(ErrorOf([&] { Platform::Crypto::DecryptAesEcb(Key(15), cipher); }),
              "Invalid AES key: 15 bytes, expected 16, 24 or 32");
    EXPECT_EQ(ErrorOf([&] { Platform::Crypto::EncryptAesEcb(Key(0), cipher); }),
              "Invalid AES key: 0 bytes, expected 16, 24 or 32");
    EXPECT_EQ(ErrorOf([&] { Platform::Crypto::DecryptAesEcb(Key(16), Bytes(cipher.begin(), cipher.end() - 1)); }),
              "Invalid AES cipher text: length 15 is not a positive multiple of 16 bytes");
    EXPECT_EQ(ErrorOf([&] { Platform::Crypto::DecryptAesEcb(Key(16), Bytes{}); }),
              "Invalid AES cipher text: length 0 is not a positive multiple of 16 bytes");
    // A block whose last byte is no valid padding length.
    const Bytes unpadded = Platform::Crypto::EncryptAesEcb(Key(16), Bytes(16, 0x00));
    // Sixteen zero bytes encrypt to a data block and a padding block. Without the second,
    // decryption ends on the byte 0, and PKCS#7 lengths run from 1 to 16.
    EXPECT_EQ(ErrorOf([&] { Platform::Crypto::DecryptAesEcb(Key(16), Bytes(unpadded.begin(), unpadded.begin() + 16)); }),
              "Invalid AES padding: wrong key or damaged cipher text");
}

}  // namespace

// Text rules shared by answers and guesses (normal form, edit distance), the content decryption of
// level records and the Unix time. Stateless, except for two sources installed by the program: the
// game culture (the framework's game locale) and the clock (the engine's, or a test's).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace Vantle::Appendix {

class Toolkit {
public:
    // A function that answers the culture of the current game locale.
    using CultureSource = Platform::Text::Culture (*)();
    // A function that answers the seconds since 1970-01-01 00:00:00 UTC.
    using UnixClock = double (*)();

    // Installed once at start-up, before other threads use the toolkit; nullptr restores the
    // default, the English culture.
    static void SetGameCultureSource(CultureSource source);
    // The culture normalisation uses when none is passed, read at every call.
    static Platform::Text::Culture GameCulture();

    // Lower case (one code unit at a time, game culture), no accents, no white space.
    static std::u16string PreprocessString(std::u16string_view text);
    static std::u16string PreprocessString(std::u16string_view text, const Platform::Text::Culture& culture);
    // The normal form of one character; none when the character is white space.
    static std::optional<char16_t> PreprocessChar(char16_t c);
    static std::optional<char16_t> PreprocessChar(char16_t c, const Platform::Text::Culture& culture);
    // NFD, without the non-spacing marks (Mn), recomposed to NFC.
    static std::u16string RemoveDiacritics(std::u16string_view text);
    // Without the code units that are white space (Zs, Zl, Zp, U+0009..U+000D, U+0085).
    static std::u16string RemoveWhitespaces(std::u16string_view text);
    // Optimal-string-alignment distance: insertions, deletions, substitutions and adjacent
    // transpositions cost 1 each, no substring edited twice.
    static std::int32_t DamerauLevenshteinDistance(std::u16string_view string1, std::u16string_view string2);

    // Seconds since 1970-01-01 00:00:00 UTC, with fractions, from the installed clock.
    static double CurrentUnixTimestamp();
    // nullptr restores the system clock.
    static void SetUnixClock(UnixClock clock);

    // The UTF-8 plaintext of AES-ECB/PKCS#7 content in Base64, as UTF-16, a leading byte-order
    // mark dropped. ArgumentError ("content", "key") for an empty argument or a key that is not
    // hexadecimal; Platform::Crypto::CryptoError for Base64, length or padding faults.
    static std::u16string Decrypt(std::string_view base64Content, std::string_view hexKey);
    // Two hexadecimal digits (either case) per byte, left to right. ArgumentError ("hex") for an
    // odd length or a character that is not a hexadecimal digit; the text is never repeated.
    static std::vector<std::uint8_t> HexStringToBytes(std::string_view hex);
};

}  // namespace Vantle::Appendix

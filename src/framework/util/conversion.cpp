/*
 * Turns doubles and colours into text and back without consulting the locale. Numbers are written
 * with std::to_chars and read by ParseInvariant, which trims, takes the sign and drops group
 * separators before std::from_chars has to consume all that remains. Colour texts, hexadecimal or
 * named, end in ParseHexColor. The functions share no mutable state, so they need no order of
 * calls. Unreadable input gives none, and only a non-empty text that fails as a number is logged.
 */
#include "framework/util/conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <system_error>

#include "platform/base/log.h"

namespace Korvane::Core::Utilities {

namespace {

// Seventeen significant digits identify every finite double; with fewer, some neighbouring values
// would share one text and read back changed.
constexpr int RoundTripDigits = 17;

// The range from '\t' to '\r' also takes in line feed, vertical tab and form feed. Unlike
// std::isspace, the test ignores the C locale and is defined for negative chars.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Drops the group separators of the integral part; a separator must follow a digit. Answers none
// when a separator stands anywhere else.
std::optional<std::string> WithoutGroupSeparators(std::string_view number) {
    std::string result;
    result.reserve(number.size());
    bool integralPart = true;
    for (const char c : number) {
        if (c == ',') {
            // Commas are never stored, so the last kept character decides: ",5" and "1.5,0" give
            // none. Group sizes are not checked, so "12,34" becomes "1234" just as "1,234" does.
            if (!integralPart || result.empty() || !IsDigit(result.back())) return std::nullopt;
            continue;
        }
        // An exponent letter ends the integral part as the point does, so "1e5,000" is refused.
        if (!IsDigit(c)) integralPart = false;
        result.push_back(c);
    }
    return result;
}

std::optional<double> ParseInvariant(std::string_view text) {
    std::string_view number = Trim(text);
    bool negative = false;
    // std::from_chars accepts a leading '-' but no '+', so both signs are taken here.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // The sign is already taken; a second one is not a number.
    if (number.empty() || number.front() == '+' || number.front() == '-') return std::nullopt;
    const std::optional<std::string> digits = WithoutGroupSeparators(number);
    if (!digits) return std::nullopt;
    double value = 0.0;
    const char* const end = digits->data() + digits->size();
    const auto [stop, error] = std::from_chars(digits->data(), end, value, std::chars_format::general);
    // Trailing characters, as in "12abc", leave stop short of end, and a magnitude beyond double,
    // as in "1e999", sets error. "NaN" and "Infinity" do parse, so DoubleToString's special texts
    // read back.
    if (error != std::errc{} || stop != end) return std::nullopt;
    // Negating the parsed value keeps the sign of zero: "-0" gives -0.0.
    return negative ? -value : value;
}

float ChannelOf(std::uint32_t byte) { return static_cast<float>(byte) / 255.0f; }

std::uint32_t ByteOf(float channel) {
    // NaN is replaced first because std::clamp would let it through and std::lround has no defined
    // result for it.
    const float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    // Rounding rather than truncating lets a byte survive the trip through ChannelOf and back; a
    // channel of 0.5 gives 127.5, hence 128 or "80".
    return static_cast<std::uint32_t>(std::lround(clamped * 255.0f));
}

std::optional<std::uint32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

// "#RGB" and "#RGBA" repeat each digit; "#RRGGBB" is opaque.
std::optional<Platform::Color> ParseHexColor(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at 255 and keeps that value when the text holds only three channels.
    std::array<std::uint32_t, 4> channels{255, 255, 255, 255};
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::optional<std::uint32_t> digit = HexDigit(digits[channel * width + i]);
            if (!digit) return std::nullopt;
            value = value * 16 + *digit;
        }
        // Multiplying by 17 repeats the hexadecimal digit: 'A' is 10, and 170 is AA.
        channels.at(channel) = shortForm ? value * 17 : value;
    }
    return Platform::Color{ChannelOf(channels[0]), ChannelOf(channels[1]), ChannelOf(channels[2]), ChannelOf(channels[3])};
}

struct NamedColor {
    std::string_view name;
    std::string_view digits;
};

// Names must be lower case to be found by EqualsIgnoringCase, and the digits carry no '#' because
// they go straight to ParseHexColor.
constexpr std::array<NamedColor, 22> NamedColors{{
    {"red", "ff0000"},    {"cyan", "00ffff"},    {"blue", "0000ff"},      {"darkblue", "0000a0"},
    {"lightblue", "add8e6"}, {"purple", "800080"}, {"yellow", "ffff00"},  {"lime", "00ff00"},
    {"fuchsia", "ff00ff"}, {"white", "ffffff"},  {"silver", "c0c0c0"},    {"grey", "808080"},
    {"black", "000000"},  {"orange", "ffa500"},  {"brown", "a52a2a"},     {"maroon", "800000"},
    {"green", "008000"},  {"olive", "808000"},   {"navy", "000080"},      {"teal", "008080"},
    {"aqua", "00ffff"},   {"magenta", "ff00ff"},
}};

// Only a is lowered, ASCII letters alone, so b must already be lower case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (lower != b[i]) return false;
    }
    return true;
}

}  // namespace

std::string Conversion::DoubleToString(double value) {
    // std::to_chars would spell these values "nan" and "inf", so they are written out before it is
    // reached.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    // The longest result is 24 characters (sign, 17 digits, point and an exponent such as e-308),
    // so the buffer cannot run out and the error code needs no check.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, RoundTripDigits);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::optional<double> Conversion::StringToDouble(std::string_view value) {
    if (value.empty()) return std::nullopt;
    std::optional<double> parsed = ParseInvariant(value);
    if (!parsed) Platform::Log::Error(fmt::format("[Conversion] Invalid value '{0}' for double conversion.", value));
    return parsed;
}

std::string Conversion::ColorToHexadecimal(const Platform::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ByteOf(color.r), ByteOf(color.g), ByteOf(color.b), ByteOf(color.a));
}

std::optional<Platform::Color> Conversion::HexadecimalToColor(std::string_view hex) {
    // Without '#' the text is only tried as a name, so the output of ColorToHexadecimal needs a
    // '#' in front to be read here.
    if (!hex.empty() && hex.front() == '#') return ParseHexColor(hex.substr(1));
    for (const NamedColor& named : NamedColors) {
        if (EqualsIgnoringCase(hex, named.name)) return ParseHexColor(named.digits);
    }
    return std::nullopt;
}

}  // namespace Korvane::Core::Utilities

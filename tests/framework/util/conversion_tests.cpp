/*
 * Pins the text forms that Conversion writes and reads for doubles and colours, using tables of
 * inputs and expected results. Parsing reports failure as an empty optional, so the tests compare
 * with std::nullopt or unwrap the value. The number tests go from formatting, through a round
 * trip, to accepted and refused texts, and they also fix which refusals are logged. The colour
 * tests check both directions and the '#' that the parser needs before digits but the formatter
 * leaves out.
 */
#include "framework/util/conversion.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/base/log.h"

namespace {

using Korvane::Core::Utilities::Conversion;
using Platform::Log::Level;

TEST(Conversion, DoubleToStringIsTheRoundTripInvariantForm) {
    // Seventeen significant digits are enough for any double to read back exactly, so 0.1 shows
    // its binary tail while 100.0 shortens to "100". Exponents carry a sign and at least two
    // digits, as in "1.5E-05".
    const std::pair<double, const char*> rows[] = {
        {0.1, "0.10000000000000001"},
        {0.0, "0"},
        {-2.5, "-2.5"},
        {100.0, "100"},
        {1e20, "1E+20"},
        {1.5e-5, "1.5E-05"},
        {1.0 / 3.0, "0.33333333333333331"},
        {1234567.125, "1234567.125"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(Conversion::DoubleToString(value), text) << text;
}

TEST(Conversion, StringToDoubleReadsBackEveryFormattedValue) {
    // The largest finite double and the smallest subnormal are the ends of the range, where a
    // parser that took overflow or underflow for an error would lose them.
    for (const double value : {0.1, -2.5, 1e20, 1.5e-5, 1767225600.123456, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::denorm_min()}) {
        EXPECT_EQ(Conversion::StringToDouble(Conversion::DoubleToString(value)), value);
    }
    // NaN is unequal to itself, so EXPECT_EQ would fail here even on a right result.
    EXPECT_TRUE(std::isnan(Conversion::StringToDouble("NaN").value()));
    EXPECT_EQ(Conversion::StringToDouble("-Infinity"), -std::numeric_limits<double>::infinity());
}

TEST(Conversion, StringToDoubleAcceptsTheInvariantNumberForms) {
    // Commas before the decimal point are dropped as group separators, and white space around the
    // number is skipped.
    const std::pair<const char*, double> rows[] = {
        {"1,234.5", 1234.5}, {"1,000,000", 1e6}, {"  42 ", 42.0}, {"+3", 3.0}, {"-0.25", -0.25},
        {".5", 0.5},         {"2e3", 2000.0},    {"2E-3", 0.002},
    };
    for (const auto& [text, value] : rows) EXPECT_EQ(Conversion::StringToDouble(text), value) << text;
}

TEST(Conversion, StringToDoubleOfEmptyTextIsNoneWithoutLog) {
    Platform::Log::Capture capture;
    EXPECT_EQ(Conversion::StringToDouble(""), std::nullopt);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(Conversion, StringToDoubleOfNonNumbersLogsAndIsNone) {
    // A blank text counts as a bad number and is logged, unlike the empty text above. A comma may
    // neither lead nor follow the decimal point. The capture is new for each text, so exactly one
    // entry is expected.
    for (const char* text : {"abc", "1.2.3", "12abc", "--1", ",5", "1.5,0", "0x10", " "}) {
        Platform::Log::Capture capture;
        EXPECT_EQ(Conversion::StringToDouble(text), std::nullopt) << text;
        const std::vector<Platform::Log::Entry> expected{
            {Level::Error, std::string("[Conversion] Invalid value '") + text + "' for double conversion."}};
        EXPECT_EQ(capture.Entries(), expected);
    }
}

TEST(Conversion, ColorToHexadecimalIsRrGgBbAa) {
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hexadecimal.
    EXPECT_EQ(Conversion::ColorToHexadecimal({1.0f, 0.5f, 0.0f, 1.0f}), "FF8000FF");
    EXPECT_EQ(Conversion::ColorToHexadecimal(Platform::Color::Clear()), "00000000");
    // Channels are clamped before scaling: 2.0 gives FF and -1.0 gives 00, while 0.2 * 255 is 51,
    // or 33.
    EXPECT_EQ(Conversion::ColorToHexadecimal({2.0f, -1.0f, 0.2f, 0.0f}), "FF003300");
}

TEST(Conversion, HexadecimalToColorReadsHtmlColourTexts) {
    // Short forms double each digit, so "#f80" means ff, 88, 00 and its green is 136. Without
    // alpha digits the colour is opaque.
    const std::pair<const char*, Platform::Color> rows[] = {
        {"#FF8000FF", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"#ff8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"#f80", {1.0f, 136.0f / 255.0f, 0.0f, 1.0f}},
        {"#f808", {1.0f, 136.0f / 255.0f, 0.0f, 136.0f / 255.0f}},
        {"Teal", {0.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    };
    for (const auto& [text, color] : rows) EXPECT_EQ(Conversion::HexadecimalToColor(text), color) << text;
    const Platform::Color orange{1.0f, 0.5f, 0.25f, 0.75f};
    const auto roundTrip = Conversion::HexadecimalToColor("#" + Conversion::ColorToHexadecimal(orange));
    // Eight bits per channel lose precision: 0.5 comes back as 128/255. The texts are therefore
    // compared, not the colours.
    EXPECT_EQ(Conversion::ColorToHexadecimal(roundTrip.value()), Conversion::ColorToHexadecimal(orange));
}

TEST(Conversion, HexadecimalToColorOfOtherTextsIsNone) {
    for (const char* text : {"", "#", "#12345", "#GG0000", "FF0000", "reddish", "#ff00ff00ff"}) {
        EXPECT_EQ(Conversion::HexadecimalToColor(text), std::nullopt) << text;
    }
}

}  // namespace

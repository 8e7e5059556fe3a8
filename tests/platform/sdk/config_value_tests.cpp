/*
 * Pins down both directions of the configuration value conversion: text read as bool, integer,
 * double or string, and typed defaults turned into text. The two meet in the last check, where a
 * float default goes to text and back unchanged. Text that does not convert yields false or zero
 * rather than an error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/remote_config_sdk.h"

namespace {

using Platform::Sdk::ConfigDefault;
using Platform::Sdk::ConfigDefaultText;
using Platform::Sdk::ConfigValue;
using Platform::Sdk::ValueSource;

TEST(ConfigValue, ConvertsTextTheWayTheSdkDoes) {
    struct Case {
        std::string text;
        bool asBool;
        std::int64_t asLong;
        double asDouble;
    };
    // The whole text must be a number: "12abc" and " 7" give 0 instead of a parsed part. Each type
    // is judged by itself, so twenty nines exceed 64 bits and give 0 as an integer but 1e20 as a
    // double, while 1e400 is too large even for a double and gives 0.
    const std::vector<Case> cases = {
        {"15", false, 15, 15.0},       {"1", true, 1, 1.0},
        {"TRUE", true, 0, 0.0},        {"on", true, 0, 0.0},
        {"false", false, 0, 0.0},      {"0.1", false, 0, 0.1},
        {"-3", false, -3, -3.0},       {"12abc", false, 0, 0.0},
        {"", false, 0, 0.0},           {"99999999999999999999", false, 0, 1e20},
        {"1e400", false, 0, 0.0},      {"nan", false, 0, 0.0},
        {" 7", false, 0, 0.0},
    };
    for (const Case& c : cases) {
        const ConfigValue value(c.text, ValueSource::Remote);
        EXPECT_EQ(value.AsBool(), c.asBool) << c.text;
        EXPECT_EQ(value.AsLong(), c.asLong) << c.text;
        EXPECT_DOUBLE_EQ(value.AsDouble(), c.asDouble) << c.text;
        EXPECT_EQ(value.AsString(), c.text);
    }
    EXPECT_EQ(ConfigValue().Source(), ValueSource::Static);
}

TEST(ConfigValue, DefaultsBecomeTheShortestTextThatReadsBack) {
    // The float 0.1F must be formatted as a float: widened to double first, its shortest text
    // would be 0.10000000149011612. The value -3000000000 does not fit in 32 bits.
    const std::vector<std::pair<ConfigDefault, std::string>> cases = {
        {true, "true"},           {false, "false"},
        {std::int32_t{15}, "15"}, {std::int64_t{-3000000000}, "-3000000000"},
        {0.1F, "0.1"},            {0.25, "0.25"},
        {std::string("https://x.example/p"), "https://x.example/p"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ConfigDefaultText(value), text);
    EXPECT_EQ(static_cast<float>(ConfigValue(ConfigDefaultText(0.1F), ValueSource::Default).AsDouble()), 0.1F);
}

}  // namespace

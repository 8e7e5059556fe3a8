/*
 * Turns typed configuration defaults into text and reads text back as a flag, a whole number or a
 * floating-point number. Text is the common form between the two directions, and text that does
 * not fit the type asked for yields false or zero instead of an error.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "platform/sdk/remote_config_sdk.h"

namespace Platform::Sdk {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// The number must take up the whole text: "12" parses, while "12px", " 12", "+12" and an empty
// text fail, as does a value out of range.
template <typename Number>
bool ParseWhole(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// Without a given precision, to_chars writes the fewest digits that read back to the same value.
// The type matters: 0.1f gives "0.1", but widened to double it would give "0.10000000149011612".
template <typename Number>
std::string ShortestText(Number value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

}  // namespace

std::string ConfigDefaultText(const ConfigDefault& value) {
    struct Visitor {
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return ShortestText(number); }
        std::string operator()(double number) const { return ShortestText(number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Visitor{}, value);
}

bool ConfigValue::AsBool() const {
    static constexpr std::array<std::string_view, 6> truths = {"1", "true", "t", "yes", "y", "on"};
    const std::string lower = Lower(text_);
    return std::find(truths.begin(), truths.end(), lower) != truths.end();
}

std::int64_t ConfigValue::AsLong() const {
    std::int64_t value = 0;
    return ParseWhole(text_, value) ? value : 0;
}

double ConfigValue::AsDouble() const {
    double value = 0.0;
    // from_chars also accepts "inf" and "nan", so these are turned into 0 here.
    return ParseWhole(text_, value) && std::isfinite(value) ? value : 0.0;
}

}  // namespace Platform::Sdk

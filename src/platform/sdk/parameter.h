// A named event parameter of one of the three kinds the analytics services accept: text,
// 64-bit integer or floating number.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Sdk {

using ParameterValue = std::variant<std::string, std::int64_t, double>;

struct Parameter {
    std::string name;
    ParameterValue value;
    bool operator==(const Parameter&) const = default;
};

using Parameters = std::vector<Parameter>;

// The parameters as one JSON object, each value with its own JSON type (an integer stays an
// integer, a floating number keeps its fraction part).
nlohmann::ordered_json ToJson(const Parameters& parameters);

}  // namespace Platform::Sdk

// The level record as the level server sends it: one JSON object, members by name, a missing
// member taking its default, unknown members ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantle::Models {

struct LevelResponse {
    std::string id;
    std::int32_t rank = 0;
    std::string lang;
    std::string type;
    std::string media;  // the theme, UTF-8
    bool stats = false;
    std::string mode;     // "normal", "learning" or "predictive"
    std::string answers;  // Base64 of the encrypted content
    std::string alternatives;  // Base64 of the encrypted alternatives; empty when the level has none
    std::int32_t prejoker = 0;
    std::optional<std::vector<std::int32_t>> preanswer;
    std::int32_t indexBackground = 0;

    // Parses one record. LevelError for malformed JSON, a root that is not an object, a member of
    // the wrong JSON type or an integer outside 32 bits; a null member counts as missing.
    static LevelResponse FromJson(std::string_view text);
    // The record as JSON; preanswer is left out when absent, alternatives when empty.
    std::string ToJson() const;

    bool operator==(const LevelResponse&) const = default;
};

}  // namespace Vantle::Models

// The content of a strings file: {"strings":[{"key":"...","value":"..."}, ...]}.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Core::Localization {

struct StringReference {
    std::string key;
    std::string value;
};

struct LocalizationData {
    std::vector<StringReference> strings;

    // Reads the JSON text; members other than "strings", "key" and "value" are ignored. Throws
    // std::invalid_argument when the text is not JSON or "strings" is not an array of entries
    // whose key and value are texts.
    static LocalizationData Parse(std::string_view json);
};

}  // namespace Korvane::Core::Localization

// JSON that nests as a hostile server would send it, for the readers' tests.
#pragma once

#include <cstddef>
#include <string>

#include "platform/base/json_text.h"

namespace TestSupport {

// `depth` arrays, each inside the one before: "[[[]]]" for 3.
inline std::string NestedArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Arrays one level deeper than any reader accepts.
inline std::string TooDeepArrays() { return NestedArrays(static_cast<std::size_t>(Platform::Json::MaxDepth) + 1); }

}  // namespace TestSupport

// Percent-encoding of values placed into URLs, so that a value from outside (an identifier, a
// language code, a package name) stays one path segment or one query value whatever it holds.
#pragma once

#include <string>
#include <string_view>

namespace Platform::Url {

// Letters, digits and "-._~" stay as they are; every other byte becomes %XX.
std::string PercentEncode(std::string_view value);
// Every byte becomes %XX.
std::string PercentEncodeAll(std::string_view value);

}  // namespace Platform::Url

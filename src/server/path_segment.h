// Values placed into URL paths: an identifier or a language code from the level server or the
// device must stay one path segment, whatever it holds.
#pragma once

#include <string>
#include <string_view>

namespace Vantle::Data {

// The value percent-encoded as one path segment: letters, digits and "-._~" stay as they are,
// every other byte becomes %XX; a segment of dots only ("." or "..") has its dots encoded too, so
// it cannot climb out of its place in the path.
std::string PathSegment(std::string_view value);

}  // namespace Vantle::Data

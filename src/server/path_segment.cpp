/*
 * Picks between two encoders, so that ".." becomes "%2E%2E" while "fr" passes unchanged.
 */
#include "server/path_segment.h"

#include <algorithm>

#include "platform/base/url_encoding.h"

namespace Vantle::Data {

std::string PathSegment(std::string_view value) {
    // all_of is true for an empty range, hence the separate check.
    const bool onlyDots = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c == '.'; });
    return onlyDots ? Platform::Url::PercentEncodeAll(value) : Platform::Url::PercentEncode(value);
}

}  // namespace Vantle::Data

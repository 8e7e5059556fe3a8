// Media files are named after the last segment of their URL, which comes from the catalogue, an
// outside source: only a plain file name may become a path in the cache folder.
#pragma once

#include <cstddef>
#include <string_view>

namespace Tandrel::Crosspromo::Internal::Media {

inline constexpr std::size_t MaxMediaFileNameLength = 200;

// A single path segment of at most MaxMediaFileNameLength bytes: no '/' or '\\', not "." or "..",
// no control character; empty is not a name.
bool IsPlainFileName(std::string_view name);

}  // namespace Tandrel::Crosspromo::Internal::Media

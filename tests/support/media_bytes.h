// Bytes that the media cache takes for what they are named: the first bytes of a PNG picture and of
// an MP4 file, followed by whatever the test needs.
#pragma once

#include <string>

namespace TestSupport {

inline std::string PngBytes(const std::string& rest) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12) + rest; }
inline std::string Mp4Bytes(const std::string& rest) { return std::string("\0\0\0\x20" "ftypisom", 12) + rest; }

}  // namespace TestSupport

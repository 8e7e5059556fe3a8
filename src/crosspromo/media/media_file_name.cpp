/*
 * Tells whether a byte string can stand as one path segment.
 */
#include "crosspromo/media/media_file_name.h"

#include <algorithm>

namespace Tandrel::Crosspromo::Internal::Media {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > MaxMediaFileNameLength || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, a byte of 0x80 or more would be negative and pass for a control
        // character.
        const auto unit = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || unit < 0x20 || unit == 0x7f;
    });
}

}  // namespace Tandrel::Crosspromo::Internal::Media

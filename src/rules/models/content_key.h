// The AES key of the level content, shared with the level server that encrypts it. A secret: never
// log, show or store it; it is read only where the content is decrypted.
#pragma once

#include <string_view>

#include "build_settings.h"

namespace Vantle::Models {

// 32 hexadecimal digits (AES-128).
inline constexpr std::string_view ContentKey = BuildSettings::ContentKey;

}  // namespace Vantle::Models

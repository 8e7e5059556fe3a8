// Builds level content the way the level server sends it: UTF-8, AES-ECB with the content key,
// Base64.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rules/models/content_key.h"
#include "rules/toolkit.h"
#include "platform/base/crypto.h"

namespace Vantle::Testing {

inline std::string EncryptBytes(std::span<const std::uint8_t> plain, std::string_view hexKey = Models::ContentKey) {
    const auto key = Appendix::Toolkit::HexStringToBytes(hexKey);
    return Platform::Crypto::EncodeBase64(Platform::Crypto::EncryptAesEcb(key, plain));
}

inline std::string EncryptContent(std::string_view utf8, std::string_view hexKey = Models::ContentKey) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
    return EncryptBytes(bytes, hexKey);
}

}  // namespace Vantle::Testing

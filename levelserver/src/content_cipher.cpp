/*
 * Encrypts level content under a key given as hexadecimal text: the key is decoded to bytes, the
 * content is viewed as bytes without copying, and the ciphertext is encoded as Base64.
 */
#include "content_cipher.h"

#include "rules/toolkit.h"
#include "platform/base/crypto.h"

#include <cstdint>
#include <span>

namespace LevelServer {

std::string EncryptContent(std::string_view plainContent, std::string_view hexKey) {
    const std::vector<std::uint8_t> key = Vantle::Appendix::Toolkit::HexStringToBytes(hexKey);
    const std::span<const std::uint8_t> plain(reinterpret_cast<const std::uint8_t*>(plainContent.data()),
                                              plainContent.size());
    return Platform::Crypto::EncodeBase64(Platform::Crypto::EncryptAesEcb(key, plain));
}

}  // namespace LevelServer

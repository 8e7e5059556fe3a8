// The level content as the game receives it: AES-128-ECB with PKCS#7 padding, in standard Base64.
#pragma once

#include <string>
#include <string_view>

namespace LevelServer {

// `hexKey` is the content key, 32 hexadecimal digits.
std::string EncryptContent(std::string_view plainContent, std::string_view hexKey);

}  // namespace LevelServer

// Arbitrary text as content and key (split at the first newline): decryption answers a text or
// fails with an argument or crypto error, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rules/argument_error.h"
#include "rules/toolkit.h"
#include "platform/base/crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view key = input.substr(0, newline);
    const std::string_view content = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    try {
        const std::u16string plain = Vantle::Appendix::Toolkit::Decrypt(content, key);
        if (!plain.empty() && plain.front() == u'\uFEFF') __builtin_trap();
    } catch (const Vantle::Appendix::ArgumentError&) {
    } catch (const Platform::Crypto::CryptoError&) {
    }
    return 0;
}

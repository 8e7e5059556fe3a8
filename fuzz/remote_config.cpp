// Arbitrary bytes as the remote-configuration document: it gives texts by key or is refused with
// a parse error, and every value it gives reads as each type the game asks for.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/json_text.h"
#include "platform/base/log.h"
#include "platform/sdk/remote_config_document.h"
#include "platform/sdk/remote_config_sdk.h"

using namespace Platform::Sdk;

// Warnings about members left out are expected by the thousand; they are not written out.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetConsoleLevel(Platform::Log::Level::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& [key, text] : ParseRemoteConfigDocument(body)) {
            const ConfigValue value(text, ValueSource::Remote);
            value.AsBool();
            value.AsLong();
            if (!std::isfinite(value.AsDouble())) __builtin_trap();
        }
    } catch (const Platform::Json::ParseError&) {
    }
    return 0;
}

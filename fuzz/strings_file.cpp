// Arbitrary bytes as a strings file: it gives its entries or fails with an invalid argument.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "framework/localisation/localization_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Korvane::Core::Localization::LocalizationData::Parse(text);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}

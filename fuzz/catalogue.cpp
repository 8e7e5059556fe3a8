// Arbitrary bytes as a cross-promotion catalogue: it is read into placements and apps, or refused
// with a format error, nothing else; what is read converts to the service's records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "crosspromo/api/crosspromo_responses.h"

using namespace Tandrel::Crosspromo::Internal::API;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    try {
        const CrosspromoListResponse list = CrosspromoListResponse::Parse(body);
        for (const CrosspromoPlacementResponse& placement : list.placements) {
            const auto converted = placement.ToPlacement();
            if (converted.Promos.size() != placement.promos.size()) __builtin_trap();
        }
        for (const CrosspromoAppResponse& app : list.promos) app.ToApp();
    } catch (const CatalogueFormatError&) {
    }
    return 0;
}

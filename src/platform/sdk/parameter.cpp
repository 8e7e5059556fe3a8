/*
 * Builds the JSON object in list order; a repeated name keeps its first position but takes the
 * last value.
 */
#include "platform/sdk/parameter.h"

namespace Platform::Sdk {

nlohmann::ordered_json ToJson(const Parameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}

}  // namespace Platform::Sdk

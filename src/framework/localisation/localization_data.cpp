#include "framework/localisation/localization_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Korvane::Core::Localization {

LocalizationData LocalizationData::Parse(std::string_view json) {
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        const nlohmann::json& entries = root.at("strings");
        if (!entries.is_array()) throw std::invalid_argument("Strings file: 'strings' is not an array.");
        LocalizationData data;
        data.strings.reserve(entries.size());
        for (const nlohmann::json& entry : entries) {
            data.strings.push_back({entry.at("key").get<std::string>(), entry.at("value").get<std::string>()});
        }
        return data;
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(std::string("Strings file: ") + error.what());
    }
}

}  // namespace Korvane::Core::Localization

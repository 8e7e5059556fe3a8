/*
 * Turns a strings file into a list of key and value pairs in file order, reporting each kind of
 * unusable content as one exception type.
 */
#include "framework/localisation/localization_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/json_text.h"

namespace Korvane::Core::Localization {

namespace {

[[noreturn]] void Unreadable(const char* reason) { throw std::invalid_argument(std::string("Strings file: ") + reason); }

}  // namespace

LocalizationData LocalizationData::Parse(std::string_view json) {
    try {
        const nlohmann::json root = Platform::Json::Parse(json);
        const nlohmann::json& entries = root.at("strings");
        if (!entries.is_array()) Unreadable("'strings' is not an array.");
        LocalizationData data;
        data.strings.reserve(entries.size());
        for (const nlohmann::json& entry : entries) {
            // Duplicate keys are kept here; Localizer::LoadStrings is what refuses them.
            data.strings.push_back({entry.at("key").get<std::string>(), entry.at("value").get<std::string>()});
        }
        return data;
    } catch (const Platform::Json::ParseError& error) {
        Unreadable(error.what());
    } catch (const nlohmann::json::exception& error) {
        // A missing "strings", "key" or "value", or a key or value that is not text, arrives here
        // from at() or get().
        Unreadable(error.what());
    }
}

}  // namespace Korvane::Core::Localization

/*
 * Turns a JSON body into a flat map of texts, dropping unusable members one by one but rejecting
 * the whole document when its top level is wrong.
 */
#include "platform/sdk/remote_config_document.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/base/json_text.h"
#include "platform/base/log.h"

namespace Platform::Sdk {

namespace {

std::optional<std::string> ScalarText(const std::string& key, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // For example, 15 becomes "15" and true becomes "true".
    if (value.is_number() || value.is_boolean()) return value.dump();
    if (!value.is_null()) {
        // Dumping escapes the key for the log; the replace handler keeps invalid UTF-8 from
        // throwing here.
        const std::string quotedKey = nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        Log::Warning("Remote configuration value " + quotedKey + " is not a text, a number or a boolean; it is ignored");
    }
    return std::nullopt;
}

}  // namespace

RemoteConfigValues ParseRemoteConfigDocument(std::string_view body) {
    const nlohmann::json document = Json::Parse(body);
    if (!document.is_object()) throw Json::ParseError("the document is not a JSON object");
    RemoteConfigValues values;
    for (const auto& [key, value] : document.items()) {
        if (auto text = ScalarText(key, value)) values[key] = std::move(*text);
    }
    return values;
}

}  // namespace Platform::Sdk

#include "platform/base/json_text.h"

#include <string>

namespace Platform::Json {

nlohmann::json Parse(std::string_view text) {
    // The callback sees each object and array open at the depth of its parent, before anything
    // inside it is read, so a deep document is refused after MaxDepth levels of work.
    const auto refuseDeepNesting = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= MaxDepth) {
            throw ParseError("JSON nests deeper than " + std::to_string(MaxDepth) + " levels");
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, refuseDeepNesting);
    } catch (const nlohmann::json::exception& error) {
        throw ParseError(error.what());
    }
}

}  // namespace Platform::Json

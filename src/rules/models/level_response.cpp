/*
 * Converts a level record between JSON and LevelResponse. FromJson parses the text, insists on an
 * object and fills a default response through Read overloads picked by the type of each field; a
 * wrong type or an oversized integer throws LevelError, and parse errors are turned into
 * LevelError too. Only JSON types and integer sizes are checked here: an unknown mode or
 * undecodable answers pass through as plain strings. ToJson writes the same member names, so what
 * it writes can be read back.
 */
#include "rules/models/level_response.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/base/json_text.h"
#include "rules/models/level_error.h"

namespace Vantle::Models {
namespace {

using nlohmann::json;

// The member when present and not null; a missing or null member keeps its default.
const json* Member(const json& record, const char* name) {
    const auto found = record.find(name);
    if (found == record.end() || found->is_null()) return nullptr;
    return &*found;
}

[[noreturn]] void FailType(const char* name, const char* expected) {
    throw LevelError(std::string("Level record member '") + name + "' must be " + expected + ".");
}

// A number written with a fraction, such as 1.0, is not an integer to the JSON library and is
// refused.
std::int32_t ToInt32(const json& value, const char* name) {
    if (!value.is_number_integer()) FailType(name, "an integer");
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // Unsigned values are compared as unsigned, because one above the signed 64-bit range would
    // wrap: 18446744073709551615 would turn into -1 and seem to fit.
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                                                 : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
    if (!fits) throw LevelError(std::string("Level record member '") + name + "' does not fit in 32 bits.");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

void Read(const json& record, const char* name, std::string& field) {
    const json* value = Member(record, name);
    if (!value) return;
    if (!value->is_string()) FailType(name, "a string");
    field = value->get<std::string>();
}

void Read(const json& record, const char* name, std::int32_t& field) {
    if (const json* value = Member(record, name)) field = ToInt32(*value, name);
}

void Read(const json& record, const char* name, bool& field) {
    const json* value = Member(record, name);
    if (!value) return;
    if (!value->is_boolean()) FailType(name, "a boolean");
    field = value->get<bool>();
}

// An empty array yields a present but empty list, which stays distinct from a missing or null
// member, where `field` keeps its value. The items are collected apart, so `field` is assigned
// only after the last one has passed.
void Read(const json& record, const char* name, std::optional<std::vector<std::int32_t>>& field) {
    const json* value = Member(record, name);
    if (!value) return;
    if (!value->is_array()) FailType(name, "an array of integers");
    std::vector<std::int32_t> items;
    items.reserve(value->size());
    for (const json& item : *value) items.push_back(ToInt32(item, name));
    field = std::move(items);
}

json Parse(std::string_view text) {
    try {
        return Platform::Json::Parse(text);
    } catch (const Platform::Json::ParseError& error) {
        throw LevelError(std::string("Malformed level record: ") + error.what());
    }
}

}  // namespace

LevelResponse LevelResponse::FromJson(std::string_view text) {
    const json record = Parse(text);
    // Member lookup on a root such as [] finds nothing, so without this check it would be accepted
    // as a response full of defaults.
    if (!record.is_object()) throw LevelError("Malformed level record: not a JSON object.");
    LevelResponse response;
    Read(record, "id", response.id);
    Read(record, "rank", response.rank);
    Read(record, "lang", response.lang);
    Read(record, "type", response.type);
    Read(record, "media", response.media);
    Read(record, "stats", response.stats);
    Read(record, "mode", response.mode);
    Read(record, "answers", response.answers);
    Read(record, "alternatives", response.alternatives);
    Read(record, "prejoker", response.prejoker);
    Read(record, "preanswer", response.preanswer);
    Read(record, "indexBackground", response.indexBackground);
    return response;
}

std::string LevelResponse::ToJson() const {
    json record = {{"id", id},         {"rank", rank},       {"lang", lang},
                   {"type", type},     {"media", media},     {"stats", stats},
                   {"mode", mode},     {"answers", answers}, {"prejoker", prejoker},
                   {"indexBackground", indexBackground}};
    // Tested for presence, not for content: an empty list is written as [] and reads back as
    // present.
    if (preanswer) record["preanswer"] = *preanswer;
    if (!alternatives.empty()) record["alternatives"] = alternatives;
    // Bytes that are not valid UTF-8 are written as replacement characters; the default handler
    // would throw instead.
    return record.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace Vantle::Models

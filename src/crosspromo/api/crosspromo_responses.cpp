/*
 * Turns the text of a catalogue into typed records, then those records into the placements and
 * apps the service works with. Parse checks that the document is an object and lets List walk its
 * two arrays, calling a Read function for each entry; these fetch fields through Text, Flag,
 * Integer and Number, which share Member's rule for defaults. The To methods form the second step
 * and must run after Parse. A value of the wrong kind is not replaced by a default: it throws and
 * ends the whole reading.
 */
#include "crosspromo/api/crosspromo_responses.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/base/json_text.h"

namespace Tandrel::Crosspromo::Internal::API {

namespace {

using Json = nlohmann::json;

// The member, or nullptr when it is missing or null (both mean "take the default").
const Json* Member(const Json& object, std::string_view name) {
    // The pointer returned leads into the document, so it may be used only while that document
    // lives; the readers below copy the value out at once.
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

[[noreturn]] void Unreadable(std::string_view name, std::string_view expected) {
    throw CatalogueFormatError("\"" + std::string(name) + "\" is not " + std::string(expected));
}

std::string Text(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (value == nullptr) return {};
    if (!value->is_string()) Unreadable(name, "a string");
    return value->get<std::string>();
}

bool Flag(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (value == nullptr) return false;
    if (!value->is_boolean()) Unreadable(name, "a boolean");
    return value->get<bool>();
}

std::int32_t Integer(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (value == nullptr) return 0;
    // Unsigned values are tested first because is_number_integer is true for them as well, and
    // reading a huge one as int64 could wrap to a negative number. A value out of range, such as
    // 3000000000, leaves the branches and reaches Unreadable, as does a fraction or a text.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    }
    Unreadable(name, "a 32-bit integer");
}

float Number(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    if (value == nullptr) return 0.0f;
    if (!value->is_number()) Unreadable(name, "a number");
    const auto number = value->get<double>();
    // The range is checked on the double because converting one beyond the float range is
    // undefined: 1e39 is refused here, while 1e38 passes.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        Unreadable(name, "a number a float holds");
    }
    return static_cast<float>(number);
}

template <class Record, class Read>
std::vector<Record> List(const Json& object, std::string_view name, Read read) {
    const Json* value = Member(object, name);
    if (value == nullptr) return {};
    if (!value->is_array()) Unreadable(name, "an array");
    std::vector<Record> records;
    records.reserve(value->size());
    for (const Json& entry : *value) {
        // A null entry is refused too; only a null or missing list counts as empty.
        if (!entry.is_object()) Unreadable(name, "an array of objects");
        records.push_back(read(entry));
    }
    return records;
}

CrosspromoPlacementDetailResponse ReadDetail(const Json& object) {
    // The values are matched to the struct's fields by position. Reordering the fields in the
    // header without changing this line could put one text into another's place and still compile.
    return {Text(object, "id"), Integer(object, "max_impressions"), Text(object, "reward_currency"), Text(object, "reward"),
            Integer(object, "reward_value")};
}

CrosspromoPlacementResponse ReadPlacement(const Json& object) {
    return {Text(object, "id"), Text(object, "type"), Flag(object, "rewarded"),
            List<CrosspromoPlacementDetailResponse>(object, "promos", ReadDetail)};
}

// Filled by position as well: nearly every field is a text, so the compiler would not notice two
// of them swapped.
CrosspromoAppResponse ReadApp(const Json& object) {
    return {Text(object, "id"),          Text(object, "click_tracker"), Text(object, "impression_tracker"),
            Text(object, "bundle"),      Text(object, "scheme"),        Text(object, "name"),
            Text(object, "description"), Text(object, "cta_install"),   Text(object, "cta_play"),
            Text(object, "icon"),        Text(object, "video"),         Number(object, "ecpm")};
}

}  // namespace

std::int32_t DigitsValue(std::string_view text) {
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value is at most 2147483647 before the next step and at
        // most 21474836479 after it, which int64 holds easily. "1,500" runs through 1, 15, 150 and
        // 1500, skipping the comma.
        if (value > std::numeric_limits<std::int32_t>::max()) Unreadable("reward", "a reward a 32-bit integer holds");
    }
    return static_cast<std::int32_t>(value);
}

CrosspromoPlacementDetail CrosspromoPlacementDetailResponse::ToDetail() const {
    CrosspromoPlacementDetail detail{id, max_impressions, {reward_currency, reward_value}};
    // The whole reward is replaced, not just its value: "50 coins" beside a reward_value of 10
    // gives "unknown" and 50. DigitsValue may throw here, so the conversion can fail even after
    // Parse has succeeded.
    if (!reward.empty()) detail.Reward = {"unknown", DigitsValue(reward)};
    return detail;
}

CrosspromoPlacement CrosspromoPlacementResponse::ToPlacement() const {
    CrosspromoPlacement placement;
    placement.Id = id;
    placement.Rewarded = rewarded;
    // The comparison is case-sensitive, and a missing type or "Video" gives a native placement.
    // Type must be set before AllowInstalled, which is derived from it.
    placement.Type = type == "video" ? CrosspromoType::Video : CrosspromoType::Native;
    placement.AllowInstalled = placement.Type == CrosspromoType::Native && !rewarded;
    placement.Promos.reserve(promos.size());
    for (const CrosspromoPlacementDetailResponse& detail : promos) placement.Promos.push_back(detail.ToDetail());
    return placement;
}

CrosspromoApp CrosspromoAppResponse::ToApp() const {
    CrosspromoApp app;
    app.Id = id;
    app.ClickTracker = click_tracker;
    app.ImpressionTracker = impression_tracker;
    app.BundleId = bundle;
    app.SchemeURL = scheme;
    app.DisplayName = name;
    app.DisplayDescription = description;
    app.DisplayCTAInstall = cta_install;
    app.DisplayCTAPlay = cta_play;
    app.IconURL = icon;
    app.VideoURL = video;
    app.Ecpm = ecpm;
    return app;
}

CrosspromoListResponse CrosspromoListResponse::Parse(std::string_view body) {
    Json document;
    try {
        document = Platform::Json::Parse(body);
    } catch (const Platform::Json::ParseError&) {
        // Translated so that callers have a single exception type to catch for a body they cannot
        // use.
        throw CatalogueFormatError("the catalogue is not JSON");
    }
    if (!document.is_object()) throw CatalogueFormatError("the catalogue is not a JSON object");
    return {List<CrosspromoPlacementResponse>(document, "placements", ReadPlacement),
            List<CrosspromoAppResponse>(document, "promos", ReadApp)};
}

}  // namespace Tandrel::Crosspromo::Internal::API

/*
 * Turns a progression record into JSON and back, with strict checks on the way in. Writing hands
 * the whole record to a fresh LevelProgressionText, so both ways of saving share one format.
 * Reading parses the text once, then fills a default record member by member through small helpers
 * that look a member up, check its type and range, and throw ProgressionRecordError on the first
 * mismatch. A record is returned only when no check has failed.
 */
#include "rules/models/level_progression_record.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/base/json_text.h"
#include "platform/base/text.h"
#include "rules/models/level_progression_text.h"

namespace Vantle::Models {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& name, const char* problem) {
    throw ProgressionRecordError("Progression record member '" + name + "' " + problem + ".");
}

// Points into `record`, which must outlive the result. A null member is found like any other, so
// the callers' type checks reject it instead of keeping the default.
const json* Member(const json& record, const char* name) {
    const auto found = record.find(name);
    return found == record.end() ? nullptr : &*found;
}

std::int64_t IntegerIn(const json& value, const char* name, std::int64_t lowest, std::int64_t highest) {
    if (!value.is_number_integer()) Fail(name, "must hold integers");
    // Compared while still unsigned: 18446744073709551615 read as a signed 64-bit number would
    // become -1, which the learning script accepts. The cast needs `highest` to be zero or more.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(highest)) {
        Fail(name, "is out of range");
    }
    const auto number = value.get<std::int64_t>();
    if (number < lowest || number > highest) Fail(name, "is out of range");
    return number;
}

const json& ArrayMember(const json& array, const char* name) {
    if (!array.is_array()) Fail(name, "must be an array");
    return array;
}

void Read(const json& record, const char* name, std::string& field) {
    const json* value = Member(record, name);
    if (!value) return;
    if (!value->is_string()) Fail(name, "must be a string");
    field = value->get<std::string>();
}

// Appends, so `field` must start empty, as it does in FromJson.
void Read(const json& record, const char* name, std::vector<std::u16string>& field) {
    const json* value = Member(record, name);
    if (!value) return;
    for (const json& item : ArrayMember(*value, name)) {
        if (!item.is_string()) Fail(name, "must hold strings");
        field.push_back(Platform::Text::ToUtf16(item.get<std::string>()));
    }
}

template <typename T>
void ReadIntegers(const json& record, const char* name, std::vector<T>& field, std::int64_t lowest,
                  std::int64_t highest) {
    const json* value = Member(record, name);
    if (!value) return;
    for (const json& item : ArrayMember(*value, name)) {
        field.push_back(static_cast<T>(IntegerIn(item, name, lowest, highest)));
    }
}

Level::Type ReadState(const json& record) {
    const json* value = Member(record, "state");
    if (!value) return Level::Type::None;
    // The range is checked before the cast, so a number outside None to Predictive throws and
    // never becomes a Level::Type.
    return static_cast<Level::Type>(IntegerIn(*value, "state", static_cast<std::int64_t>(Level::Type::None),
                                              static_cast<std::int64_t>(Level::Type::Predictive)));
}

json Parse(std::string_view text) {
    try {
        json record = Platform::Json::Parse(text);
        // Looking up a member in a root such as [] finds nothing, so without this check it would
        // pass as a record of defaults.
        if (!record.is_object()) throw ProgressionRecordError("Progression record is not a JSON object.");
        return record;
    } catch (const Platform::Json::ParseError& error) {
        throw ProgressionRecordError(std::string("Malformed progression record: ") + error.what());
    }
}

constexpr std::int64_t LastSlot = static_cast<std::int64_t>(Level::AnswerCount) - 1;

}  // namespace

std::string LevelProgressionRecord::ToJson() const {
    LevelProgressionText text;
    text.Update(*this);
    return text.Text();
}

LevelProgressionRecord LevelProgressionRecord::FromJson(std::string_view text) {
    const json record = Parse(text);
    LevelProgressionRecord saved;
    Read(record, "id", saved.id);
    Read(record, "locale", saved.locale);
    saved.state = ReadState(record);
    ReadIntegers(record, "indexAnswersLearning", saved.indexAnswersLearning, -1, LastSlot);
    Read(record, "userAnswers", saved.userAnswers);
    Read(record, "brutUserAnswers", saved.brutUserAnswers);
    ReadIntegers(record, "indexAnswersFound", saved.indexAnswersFound, 0, LastSlot);
    // Letters are stored as numbers, 97 for 'a'; 65535 is the highest that the cast to char16_t
    // keeps unchanged.
    ReadIntegers(record, "jokerLetters", saved.jokerLetters, 0, std::numeric_limits<char16_t>::max());
    return saved;
}

}  // namespace Vantle::Models

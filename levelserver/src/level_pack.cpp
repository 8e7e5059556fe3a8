/*
 * Reads a level pack from JSON and refuses it whole, with a PackError, at the first fault.
 * ParsePack settles the language and region first, since default ids are built from them, then
 * passes each entry to ReadLevel, which carries a Place along so that messages say where the fault
 * lies. Normal and predictive levels bring answers and optional alternatives, learning levels a
 * script. Content and AlternativesContent later turn a checked level into stored text, relying on
 * the comma checks made here.
 */
#include "level_pack.h"

#include "locale_code.h"

#include "rules/models/answer_alternatives.h"
#include "rules/toolkit.h"
#include "platform/base/files.h"
#include "platform/base/json_text.h"
#include "platform/base/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

namespace LevelServer {
namespace {

using nlohmann::json;

// A script entry that fills no answer slot. It may occur repeatedly, unlike a slot index.
constexpr std::int32_t LearningRefused = -1;
// The default backgrounds cycle through 0 to 7. A pack may name a higher index itself, as only
// negative ones are refused.
constexpr std::int32_t BackgroundCount = 8;

// Any other member is refused, so a misspelt optional one is reported instead of silently ignored.
// A new member must be added here as well as read.
const std::set<std::string, std::less<>> LevelMembers = {
    "id", "theme", "mode", "answers", "alternatives", "script", "prejoker", "preanswer", "stats",
    "indexBackground"};

// Where a fault lies, for messages such as "en.json: level 3 (en-003): ...".
struct Place {
    std::string_view source;
    std::size_t position;  // 1-based
    // Empty until ReadLevel has settled the id; until then messages give the position alone.
    std::string id;

    // Never returns, and the readers depend on it: after a failed check they would otherwise
    // dereference a missing member or convert a value of the wrong type.
    [[noreturn]] void Fail(const std::string& what) const {
        std::string where = std::string(source) + ": level " + std::to_string(position);
        if (!id.empty()) {
            where += " (" + id + ")";
        }
        throw PackError(where + ": " + what);
    }
};

// True for an empty text too. The cast matters because isspace is undefined for negative values,
// which the bytes of accented letters can be where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// Level ids go into request paths unescaped by the game, so they keep to URL-safe characters.
bool IsUrlSafeId(const std::string& id) {
    // The emptiness test is needed because all_of accepts an empty text.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.';
    });
}

bool IsLanguageCode(const std::string& lang) {
    return (lang.size() == 2 || lang.size() == 3) &&
           std::all_of(lang.begin(), lang.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A region is a country ("PT") or a UN M49 area ("419", Latin America), as in es-419.
bool IsRegionCode(const std::string& region) {
    // Length and character class are checked in pairs: "PT" and "419" pass, while "P4" and "41" do
    // not.
    const auto within = [&](char low, char high) {
        return std::all_of(region.begin(), region.end(), [=](char c) { return c >= low && c <= high; });
    };
    return (region.size() == 2 && within('A', 'Z')) || (region.size() == 3 && within('0', '9'));
}

bool IsCountryCode(const std::string& country) {
    return country.size() == 2 && std::all_of(country.begin(), country.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// Pads to three digits and lets longer numbers stand: position 7 of pack "en" gives "en-007",
// position 1234 gives "en-1234". The id follows the position, so inserting a level changes the
// default ids of those after it.
std::string DefaultId(const std::string& packName, std::size_t position) {
    std::string number = std::to_string(position);
    if (number.size() < 3) {
        number.insert(0, 3 - number.size(), '0');
    }
    return packName + "-" + number;
}

std::int32_t ReadInt(const json& value, const Place& place, std::string_view member) {
    // A number written as 3.0 is a float to the parser and is refused as well.
    if (!value.is_number_integer()) {
        place.Fail(std::string(member) + " must be an integer");
    }
    // The parser keeps non-negative integers as unsigned. They are compared in that type because a
    // value above the int64 range would turn negative when read as signed and could slip past the
    // check. 3000000000 is refused here, being above 2147483647.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            place.Fail(std::string(member) + " is out of range");
        }
        return static_cast<std::int32_t>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        place.Fail(std::string(member) + " is out of range");
    }
    return static_cast<std::int32_t>(number);
}

// Reads a list of answer slots in the order given, each from `lowest` up to the last answer. An
// empty array is accepted; a caller that needs entries must check for them.
std::vector<std::int32_t> ReadIndexList(const json& value, const Place& place,
                                        std::string_view member, std::int32_t lowest) {
    if (!value.is_array()) {
        place.Fail(std::string(member) + " must be an array of integers");
    }
    std::vector<std::int32_t> indices;
    for (const json& entry : value) {
        const std::int32_t index = ReadInt(entry, place, member);
        if (index < lowest || index >= static_cast<std::int32_t>(AnswersPerLevel)) {
            // The 6 in this message is the last slot written out, so it has to follow any change
            // of AnswersPerLevel.
            place.Fail(std::string(member) + " holds " + std::to_string(index) + ", outside " +
                       std::to_string(lowest) + "..6");
        }
        // With lowest at -1, [-1, 2, -1, 0] passes and [2, 0, 2] fails. With lowest at 0, a -1 has
        // already been refused by the range check.
        if (index != LearningRefused &&
            std::find(indices.begin(), indices.end(), index) != indices.end()) {
            place.Fail(std::string(member) + " names " + std::to_string(index) + " twice");
        }
        indices.push_back(index);
    }
    return indices;
}

// Uses the same preprocessing as LevelAnswers, so the clashes found here are those the judge would
// meet under this culture.
std::u16string NormalForm(const std::string& text, const Platform::Text::Culture& culture) {
    return Vantle::Appendix::Toolkit::PreprocessString(Platform::Text::ToUtf16(text), culture);
}

// Two answers with one normal form could never both be found, and an answer whose normal form is
// empty could never be found at all.
void CheckNormalForms(const std::vector<std::string>& answers, const Place& place,
                      const Platform::Text::Culture& culture) {
    // Holds one form per answer already checked, so an index plus one is the answer's number. If
    // the fifth answer repeats the second, forms.size() is 4 and the twin sits at index 1, and the
    // message names answers 2 and 5.
    std::vector<std::u16string> forms;
    for (const std::string& answer : answers) {
        std::u16string form = NormalForm(answer, culture);
        const std::string number = std::to_string(forms.size() + 1);
        if (form.empty()) {
            place.Fail("answer " + number + " (" + answer + ") has no letters to find");
        }
        const auto twin = std::find(forms.begin(), forms.end(), form);
        if (twin != forms.end()) {
            place.Fail("answers " + std::to_string(twin - forms.begin() + 1) + " and " + number +
                       " have the same normal form (" + Platform::Text::ToUtf8(form) + ")");
        }
        forms.push_back(std::move(form));
    }
}

std::vector<std::string> ReadAnswers(const json& level, const Place& place,
                                     const Platform::Text::Culture& culture) {
    const auto found = level.find("answers");
    // Tests run from left to right: the type and size are looked at only once the member is known
    // to exist.
    if (found == level.end() || !found->is_array() || found->size() != AnswersPerLevel) {
        place.Fail("answers must be an array of seven texts");
    }
    std::vector<std::string> answers;
    for (const json& answer : *found) {
        if (!answer.is_string()) {
            place.Fail("answers must be an array of seven texts");
        }
        std::string text = answer.get<std::string>();
        // Content joins the answers with commas and does not escape them, so "salt, pepper" would
        // come back from storage as two answers and shift the index of each later one.
        if (text.find(',') != std::string::npos) {
            place.Fail("answer " + std::to_string(answers.size() + 1) + " (" + text +
                       ") contains a comma");
        }
        answers.push_back(std::move(text));
    }
    // Done after the loop, once all seven are known to be texts without commas.
    CheckNormalForms(answers, place, culture);
    return answers;
}

// One alternative of one answer, for messages: "alternative 2 of answer 5 (chevaux)".
struct AlternativePlace {
    std::size_t answer;       // 1-based
    std::size_t alternative;  // 1-based
    std::string text;

    // Numbers count from 1, to match what an author sees in the file.
    std::string Name() const {
        return "alternative " + std::to_string(alternative) + " of answer " + std::to_string(answer) + " (" + text + ")";
    }
};

// Checks the shape only; what the texts say is left to CheckAlternativeForms. List i belongs to
// answer i, so an answer without alternatives still needs its empty list.
std::vector<std::vector<std::string>> ReadAlternativeLists(const json& value, const Place& place) {
    constexpr const char* shape = "alternatives must be seven lists of texts, one per answer";
    if (!value.is_array() || value.size() != AnswersPerLevel) {
        place.Fail(shape);
    }
    std::vector<std::vector<std::string>> lists;
    for (const json& list : value) {
        if (!list.is_array() ||
            !std::all_of(list.begin(), list.end(), [](const json& text) { return text.is_string(); })) {
            place.Fail(shape);
        }
        lists.push_back(list.get<std::vector<std::string>>());
        // Checked after the list is added, so that lists.size() is already the answer's number
        // from 1.
        if (lists.back().size() > MaxAlternativesPerAnswer) {
            place.Fail("answer " + std::to_string(lists.size()) + " has " + std::to_string(lists.back().size()) +
                       " alternatives, more than " + std::to_string(MaxAlternativesPerAnswer));
        }
    }
    return lists;
}

// An alternative names its own answer only: one that reads like another answer, or like another
// answer's alternative, would make the level judge a guess by the order of its lists. One that
// reads like its own answer is merely redundant.
void CheckAlternativeForms(const std::vector<std::vector<std::string>>& lists,
                           const std::vector<std::string>& answers, const Place& place,
                           const Platform::Text::Culture& culture) {
    // CheckNormalForms has already found these distinct and not empty, so a form can match at most
    // one answer.
    std::vector<std::u16string> answerForms;
    for (const std::string& answer : answers) {
        answerForms.push_back(NormalForm(answer, culture));
    }
    // Gathers the alternatives of all answers, not just the current one, because clashes between
    // different answers are what is looked for.
    std::vector<std::pair<std::u16string, AlternativePlace>> seen;
    for (std::size_t a = 0; a < lists.size(); ++a) {
        for (std::size_t k = 0; k < lists[a].size(); ++k) {
            const AlternativePlace here{a + 1, k + 1, lists[a][k]};
            // Commas are refused as in the answers themselves, before the text is normalised.
            if (here.text.find(',') != std::string::npos) {
                place.Fail(here.Name() + " contains a comma");
            }
            std::u16string form = NormalForm(here.text, culture);
            if (form.empty()) {
                place.Fail(here.Name() + " has no letters to find");
            }
            const auto answer = std::find(answerForms.begin(), answerForms.end(), form);
            // For an alternative of answer 5, a is 4: a match at index 4 is its own answer and
            // passes, while a match at index 1 is refused as the form of answer 2.
            if (answer != answerForms.end() && answer - answerForms.begin() != static_cast<std::ptrdiff_t>(a)) {
                place.Fail(here.Name() + " has the normal form of answer " +
                           std::to_string(answer - answerForms.begin() + 1) + " (" + Platform::Text::ToUtf8(form) + ")");
            }
            // Entries of the same answer are skipped, so a repeat within one list is accepted.
            const auto twin = std::find_if(seen.begin(), seen.end(), [&](const auto& other) {
                return other.first == form && other.second.answer != here.answer;
            });
            if (twin != seen.end()) {
                place.Fail(twin->second.Name() + " and " + here.Name() + " have the same normal form (" +
                           Platform::Text::ToUtf8(form) + ")");
            }
            // Comes last because it moves the form, which the messages above still need.
            seen.emplace_back(std::move(form), here);
        }
    }
}

// No member, or seven empty lists, both mean that the level has no alternatives.
std::vector<std::vector<std::string>> ReadAlternatives(const json& level, const Place& place,
                                                       const std::vector<std::string>& answers,
                                                       const Platform::Text::Culture& culture) {
    const auto found = level.find("alternatives");
    if (found == level.end()) {
        return {};
    }
    std::vector<std::vector<std::string>> lists = ReadAlternativeLists(*found, place);
    CheckAlternativeForms(lists, answers, place, culture);
    // Tested after the checks, so a malformed member is refused even if it would add nothing. Both
    // cases return an empty outer list, for which AlternativesContent gives empty text.
    if (std::all_of(lists.begin(), lists.end(), [](const auto& list) { return list.empty(); })) {
        return {};
    }
    return lists;
}

std::vector<std::int32_t> ReadScript(const json& level, const Place& place) {
    const auto found = level.find("script");
    if (found == level.end()) {
        place.Fail("a learning level needs a script");
    }
    std::vector<std::int32_t> script = ReadIndexList(*found, place, "script", LearningRefused);
    // Also catches an empty script, where both sides are 0. [-1, -1] fails and [-1, 3] passes.
    if (std::count(script.begin(), script.end(), LearningRefused) ==
        static_cast<std::ptrdiff_t>(script.size())) {
        place.Fail("the script fills no answer slot");
    }
    return script;
}

// Fills either the script or the answers of `out`, never both, and refuses members that belong to
// the other kind of level. Content later picks which one to write by the mode stored here.
void ReadMode(const json& level, const Place& place, const Platform::Text::Culture& culture,
              PackLevel& out) {
    const auto mode = level.find("mode");
    if (mode == level.end() || !mode->is_string()) {
        place.Fail("mode must be \"normal\", \"predictive\" or \"learning\"");
    }
    out.mode = mode->get<std::string>();
    if (out.mode == "learning") {
        if (level.contains("answers")) {
            place.Fail("a learning level has a script, not answers");
        }
        if (level.contains("alternatives")) {
            place.Fail("a learning level takes no alternatives: its answers come from the players");
        }
        out.script = ReadScript(level, place);
    } else if (out.mode == "normal" || out.mode == "predictive") {
        if (level.contains("script")) {
            place.Fail("only a learning level has a script");
        }
        out.answers = ReadAnswers(level, place, culture);
        // Has to follow the answers, which the alternatives are compared with.
        out.alternatives = ReadAlternatives(level, place, out.answers, culture);
    } else {
        place.Fail("mode must be \"normal\", \"predictive\" or \"learning\", not \"" + out.mode +
                   "\"");
    }
}

// An absent member leaves the value already in `out`: the defaults of PackLevel, or the background
// chosen by ReadLevel.
void ReadOptionalMembers(const json& level, const Place& place, PackLevel& out) {
    if (const auto prejoker = level.find("prejoker"); prejoker != level.end()) {
        out.prejoker = ReadInt(*prejoker, place, "prejoker");
        if (out.prejoker < 0) {
            place.Fail("prejoker must not be negative");
        }
    }
    if (const auto preanswer = level.find("preanswer"); preanswer != level.end()) {
        // The lowest is 0 here, so the script's -1 is not allowed.
        out.preanswer = ReadIndexList(*preanswer, place, "preanswer", 0);
    }
    if (const auto stats = level.find("stats"); stats != level.end()) {
        if (!stats->is_boolean()) {
            place.Fail("stats must be true or false");
        }
        out.stats = stats->get<bool>();
    }
    if (const auto background = level.find("indexBackground"); background != level.end()) {
        out.indexBackground = ReadInt(*background, place, "indexBackground");
        if (out.indexBackground < 0) {
            place.Fail("indexBackground must not be negative");
        }
    }
}

// Takes the Place by non-const reference to record the id in it; ParsePack uses the same Place
// afterwards to report a repeated id.
PackLevel ReadLevel(const json& level, const LevelPack& pack, Place& place) {
    if (!level.is_object()) {
        place.Fail("a level must be an object");
    }
    PackLevel out;
    out.id = DefaultId(pack.Name(), place.position);
    if (const auto id = level.find("id"); id != level.end()) {
        // The type test comes first, since get would throw the JSON library's own exception on a
        // number, not a PackError.
        if (!id->is_string() || !IsUrlSafeId(id->get<std::string>())) {
            place.Fail("id must be a text of letters, digits, '-', '_' or '.'");
        }
        out.id = id->get<std::string>();
    }
    // Set as soon as the id is known to be valid, so that the faults found below are reported with
    // it.
    place.id = out.id;
    for (const auto& member : level.items()) {
        if (!LevelMembers.contains(member.key())) {
            place.Fail("unknown member \"" + member.key() + "\"");
        }
    }
    const auto theme = level.find("theme");
    if (theme == level.end() || !theme->is_string() || IsBlank(theme->get<std::string>())) {
        place.Fail("theme must be a non-empty text");
    }
    out.theme = theme->get<std::string>();
    // The culture follows the language alone; a regional pack is checked under the same culture as
    // the plain one.
    ReadMode(level, place, Platform::Text::Culture::FromName(pack.lang), out);
    // Positions 1, 8 and 9 give backgrounds 0, 7 and 0. This must come before ReadOptionalMembers,
    // or it would overwrite an index the pack states.
    out.indexBackground = static_cast<std::int32_t>((place.position - 1) % BackgroundCount);
    ReadOptionalMembers(level, place, out);
    return out;
}

// Adds no comma at either end and gives empty text for no parts. Nothing is escaped, so a part
// must not contain a comma.
std::string JoinWithCommas(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            joined.push_back(',');
        }
        joined += parts[i];
    }
    return joined;
}

// A regional pack is served to the players of its countries; a plain pack to everyone else.
void ReadRegion(const json& document, std::string_view source, LevelPack& pack) {
    // Names the source only, because the fault lies in the pack and not in one level. It throws,
    // so the code after each call can rely on the check.
    const auto fail = [&](const std::string& what) { throw PackError(std::string(source) + ": " + what); };
    const auto region = document.find("region");
    const auto countries = document.find("countries");
    if (region == document.end()) {
        if (countries != document.end()) {
            fail("countries belong to a regional pack, which needs a region");
        }
        // The region and the countries stay empty, which marks a plain pack.
        return;
    }
    if (!region->is_string() || !IsRegionCode(region->get<std::string>())) {
        fail("region must be two capital letters or three digits, such as PT or 419");
    }
    pack.region = region->get<std::string>();
    // A region without countries would never be chosen, since the catalogue finds a regional pack
    // only through its country list.
    if (countries == document.end() || !countries->is_array() || countries->empty()) {
        fail("a regional pack needs countries: a non-empty array of two-letter country codes");
    }
    for (const json& entry : *countries) {
        if (!entry.is_string() || !IsCountryCode(entry.get<std::string>())) {
            fail("countries must hold two-letter country codes");
        }
        // Brought to upper case before the comparison, so "pt" and "PT" count as the same country.
        // The catalogue looks countries up in that form too.
        std::string country = UpperCaseCountry(entry.get<std::string>());
        if (std::find(pack.countries.begin(), pack.countries.end(), country) != pack.countries.end()) {
            fail("countries names " + country + " twice");
        }
        pack.countries.push_back(std::move(country));
    }
}

}  // namespace

// Gives "en" or "es_419". Default ids start with this name, so the plain and regional packs of one
// language get different ones.
std::string LevelPack::Name() const { return region.empty() ? lang : lang + "_" + region; }

std::string PackLevel::AlternativesContent() const {
    return alternatives.empty() ? std::string() : Vantle::Models::AlternativesContent(alternatives);
}

// A script of 3, -1, 0 becomes "3,-1,0". Any mode other than learning is written as answers, which
// relies on ReadMode having admitted just the three known modes.
std::string PackLevel::Content() const {
    if (mode != "learning") {
        return JoinWithCommas(answers);
    }
    std::vector<std::string> entries;
    entries.reserve(script.size());
    for (const std::int32_t entry : script) {
        entries.push_back(std::to_string(entry));
    }
    return JoinWithCommas(entries);
}

// `source` only labels messages. It is kept as a view in each Place, so its text must last for the
// whole call.
LevelPack ParsePack(std::string_view text, std::string_view source) {
    json document;
    try {
        document = Platform::Json::Parse(text);
    } catch (const Platform::Json::ParseError& error) {
        throw PackError(std::string(source) + ": not valid JSON: " + error.what());
    }
    if (!document.is_object()) {
        throw PackError(std::string(source) + ": a pack must be a JSON object");
    }
    LevelPack pack;
    const auto lang = document.find("lang");
    if (lang == document.end() || !lang->is_string() || !IsLanguageCode(lang->get<std::string>())) {
        throw PackError(std::string(source) + ": lang must be a lower-case language code");
    }
    pack.lang = lang->get<std::string>();
    // Must come before the levels are read: ReadLevel calls pack.Name(), which needs the region.
    ReadRegion(document, source, pack);
    const auto levels = document.find("levels");
    if (levels == document.end() || !levels->is_array() || levels->empty()) {
        throw PackError(std::string(source) + ": levels must be a non-empty array");
    }
    std::set<std::string, std::less<>> ids;
    std::size_t position = 0;
    for (const json& entry : *levels) {
        // Incremented before use, so the first level is number 1 in messages and default ids.
        Place place{source, ++position, {}};
        PackLevel level = ReadLevel(entry, pack, place);
        // Catches clashes between stated and default ids as well: in pack "en", a first level that
        // calls itself "en-002" collides with a second level that gives no id. Other packs are not
        // looked at here.
        if (!ids.insert(level.id).second) {
            place.Fail("the id is already used by another level of the pack");
        }
        pack.levels.push_back(std::move(level));
    }
    return pack;
}

// Turns a read failure into PackError, so that an unreadable file and an invalid pack reach the
// caller as one type.
LevelPack ReadPackFile(const std::filesystem::path& file) {
    std::string text;
    try {
        text = Platform::Files::ReadFile(file);
    } catch (const Platform::Files::FileError& error) {
        throw PackError(error.what());
    }
    // Messages carry the file name without its folder: "packs/en.json" is reported as "en.json".
    return ParsePack(text, file.filename().string());
}

}  // namespace LevelServer

/*
 * Converts a level's alternatives between their JSON text and lists of UTF-16 texts, and flattens
 * those lists into normal forms with owners. ParseAlternativesContent checks the outer shape and
 * ReadList each inner list; both refuse through Fail, so a wrong shape surfaces as LevelError.
 */
#include "rules/models/answer_alternatives.h"

#include <nlohmann/json.hpp>

#include "platform/base/json_text.h"
#include "rules/models/level_error.h"
#include "rules/toolkit.h"

namespace Vantle::Models {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw LevelError("Invalid level alternatives: " + what + "."); }

json Parse(std::string_view utf8) {
    try {
        return Platform::Json::Parse(utf8);
    } catch (const Platform::Json::ParseError&) {
        Fail("not JSON");
    }
}

std::vector<std::u16string> ReadList(const json& list) {
    if (!list.is_array()) Fail("a list is not an array of texts");
    std::vector<std::u16string> texts;
    texts.reserve(list.size());
    for (const json& text : list) {
        if (!text.is_string()) Fail("a list is not an array of texts");
        texts.push_back(Platform::Text::ToUtf16(text.get_ref<const std::string&>()));
    }
    return texts;
}

}  // namespace

AlternativeForms AlternativeForms::Of(const AlternativeLists& lists, const Platform::Text::Culture& culture) {
    AlternativeForms flat;
    for (std::size_t answer = 0; answer < lists.size(); ++answer) {
        for (const std::u16string& alternative : lists[answer]) {
            // Both vectors grow together, so one index serves both: lists {{a, b}, {}, {c}} give
            // owners 0, 0, 2.
            flat.forms.push_back(Appendix::Toolkit::PreprocessString(alternative, culture));
            flat.owners.push_back(static_cast<std::int32_t>(answer));
        }
    }
    return flat;
}

AlternativeLists ParseAlternativesContent(std::string_view utf8, std::size_t answerCount) {
    const json content = Parse(utf8);
    // The array test is needed besides the count, because size() of a JSON object gives its number
    // of members.
    if (!content.is_array() || content.size() != answerCount) {
        Fail("not " + std::to_string(answerCount) + " lists, one per answer");
    }
    AlternativeLists lists;
    lists.reserve(content.size());
    for (const json& list : content) lists.push_back(ReadList(list));
    return lists;
}

std::string AlternativesContent(const std::vector<std::vector<std::string>>& lists) {
    // Indent -1 keeps the text on one line, false leaves non-ASCII letters unescaped, and strict
    // throws on invalid UTF-8 instead of altering it.
    return json(lists).dump(-1, ' ', false, json::error_handler_t::strict);
}

}  // namespace Vantle::Models

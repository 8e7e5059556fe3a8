/*
 * Turns the JSON text of a strings file into ordered key and value pairs, and collects faults as
 * readable messages instead of throwing. Parsing yields a StringsFile, which the later checks take
 * as input: one compares a translation with a reference, the other looks at placeholders within a
 * single file. Both rest on one brace scanner, and the comparison also on a tag scanner. A key's
 * ".format" ending decides whether its text is expected to hold placeholders.
 */
#include "framework/strings/strings_file_check.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/base/files.h"

namespace StringsCheck {
namespace {

constexpr std::string_view FormatSuffix = ".format";

bool IsFormatKey(std::string_view key) { return key.ends_with(FormatSuffix); }

bool IsBlank(std::string_view text) {
    // An empty text counts as blank, since all_of holds for an empty range. The cast is needed
    // because isspace is undefined for negative char values, which UTF-8 bytes can be.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// The placeholders of a text and whether a brace stands outside of them: the code fills
// formats with positional arguments, where a lone brace fails at run time.
struct BraceScan {
    std::set<int> indices;
    bool strayBrace = false;
};

// Walks the text once and takes a brace pair as a placeholder only if a plain non-negative integer
// fills it entirely. Doubled braces are no escape: "{{0}}" yields index 0 and also sets
// strayBrace, for the outer pair.
BraceScan ScanBraces(std::string_view text) {
    BraceScan scan;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '}') {
            scan.strayBrace = true;
            ++at;
            continue;
        }
        if (text[at] != '{') {
            ++at;
            continue;
        }
        const std::size_t close = text.find('}', at + 1);
        int index = 0;
        const char* first = text.data() + at + 1;
        // Without a closing brace the range is made empty, so from_chars never gets a pointer
        // built from npos.
        const char* last = close == std::string_view::npos ? first : text.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // Rejects "{}", "{level}", "{-1}", numbers too large for int, and "{0:d}", where parsing
        // stops before the closing brace.
        if (close == std::string_view::npos || first == last || error != std::errc() || end != last || index < 0) {
            scan.strayBrace = true;
            // Moves on by one character rather than past the closing brace, so a valid placeholder
            // nested after a stray brace is still found.
            ++at;
            continue;
        }
        scan.indices.insert(index);
        at = close + 1;
    }
    return scan;
}

std::string Describe(const std::set<int>& indices) {
    if (indices.empty()) return "none";
    std::string text;
    for (const int index : indices) text += (text.empty() ? "{" : " {") + std::to_string(index) + "}";
    return text;
}

// Relies on the set being sorted, without duplicates or negatives: its largest element then equals
// size minus one only if no index is missing. For {0, 2} the size is 2 and the largest is 2, not
// 1, so it fails.
bool IsContiguousFromZero(const std::set<int>& indices) {
    return indices.empty() ||
           (*indices.begin() == 0 && *indices.rbegin() == static_cast<int>(indices.size()) - 1);
}

}  // namespace

// Returns a pointer into entries, which is valid only as long as that vector is not changed and
// the file lives.
const std::string* StringsFile::Find(std::string_view key) const {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [key](const auto& entry) { return entry.first == key; });
    return found == entries.end() ? nullptr : &found->second;
}

// A fault in the document's outer shape ends the reading with no entries, while a fault in one
// entry is noted and the loop goes on, so a single run reports every bad entry.
StringsFile ParseStringsFile(std::string_view locale, std::string_view text) {
    StringsFile file{std::string(locale), {}, {}};
    const auto problem = [&file](const std::string& what) { file.problems.push_back(file.locale + ": " + what); };

    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        problem(std::string("not valid JSON: ") + error.what());
        return file;
    }
    if (!document.is_object()) {
        problem("the root is not a JSON object");
        return file;
    }
    const auto strings = document.find("strings");
    if (strings == document.end() || !strings->is_array()) {
        problem("the root has no \"strings\" array");
        return file;
    }

    std::set<std::string> seen;
    for (std::size_t index = 0; index < strings->size(); ++index) {
        const nlohmann::json& entry = (*strings)[index];
        const std::string where = "entry " + std::to_string(index);
        if (!entry.is_object()) {
            problem(where + " is not an object");
            continue;
        }
        const auto key = entry.find("key");
        if (key == entry.end() || !key->is_string() || key->get_ref<const std::string&>().empty()) {
            problem(where + " has no text \"key\"");
            continue;
        }
        const std::string& name = key->get_ref<const std::string&>();
        const auto value = entry.find("value");
        if (value == entry.end() || !value->is_string()) {
            problem("'" + name + "' has no text \"value\"");
            continue;
        }
        // The key is recorded only after its value has proved to be text, so an entry with a bad
        // value does not make a later good one a duplicate. Of two good entries the first is kept.
        if (!seen.insert(name).second) {
            problem("'" + name + "' occurs twice");
            continue;
        }
        const std::string& content = value->get_ref<const std::string&>();
        // A blank value is reported but still stored, so a comparison does not also call the key
        // missing.
        if (IsBlank(content)) problem("'" + name + "' has an empty value");
        file.entries.emplace_back(name, content);
    }
    return file;
}

// Only FileError becomes a problem of the result; other exceptions reach the caller.
StringsFile ReadStringsFile(std::string_view locale, const std::filesystem::path& file) {
    try {
        return ParseStringsFile(locale, Platform::Files::ReadFile(file));
    } catch (const Platform::Files::FileError& error) {
        return StringsFile{std::string(locale), {}, {std::string(locale) + ": cannot read the file: " + error.what()}};
    }
}

// Goes through the reference for missing or differing texts, then through the translation for
// extra keys. Problems carry the translation's locale and follow the order of the entries.
std::vector<std::string> CompareWithReference(const StringsFile& reference, const StringsFile& translation) {
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& key, const std::string& what) {
        problems.push_back(translation.locale + ": '" + key + "' " + what);
    };
    for (const auto& [key, value] : reference.entries) {
        const std::string* translated = translation.Find(key);
        if (translated == nullptr) {
            problem(key, "is missing");
            continue;
        }
        const std::set<int> expected = PlaceholdersOf(value);
        const std::set<int> actual = PlaceholdersOf(*translated);
        if (IsFormatKey(key) && actual != expected)
            problem(key, "has placeholders " + Describe(actual) + " where " + reference.locale + " has " +
                             Describe(expected));
        // Tags are compared as ordered lists, attributes included, so swapping two different tags
        // is a difference, unlike swapping placeholders.
        if (MarkupTagsOf(*translated) != MarkupTagsOf(value))
            problem(key, "does not keep the rich-text tags of " + reference.locale);
    }
    for (const auto& entry : translation.entries)
        if (reference.Find(entry.first) == nullptr) problem(entry.first, "is not a key of " + reference.locale);
    return problems;
}

std::vector<std::string> CheckPlaceholders(const StringsFile& file) {
    std::vector<std::string> problems;
    for (const auto& [key, value] : file.entries) {
        const std::string where = file.locale + ": '" + key + "' ";
        const BraceScan scan = ScanBraces(value);
        if (scan.strayBrace) problems.push_back(where + "has a brace outside a {n} placeholder");
        if (IsFormatKey(key) && scan.indices.empty()) problems.push_back(where + "is a format without placeholder");
        if (!IsFormatKey(key) && !scan.indices.empty())
            problems.push_back(where + "holds a placeholder that the code never fills");
        // An empty set passes this test, so a format without placeholders is reported once, not
        // twice.
        if (!IsContiguousFromZero(scan.indices))
            problems.push_back(where + "skips a placeholder index: " + Describe(scan.indices));
    }
    return problems;
}

std::set<int> PlaceholdersOf(std::string_view text) { return ScanBraces(text).indices; }

std::vector<std::string> MarkupTagsOf(std::string_view text) {
    std::vector<std::string> tags;
    std::size_t open = text.find('<');
    while (open != std::string_view::npos) {
        // Stops at whichever bracket comes first. In "3 < 4 <b>" the first "<" meets another "<"
        // and is dropped as text, whereas "a < b > c" does yield the tag "< b >".
        const std::size_t close = text.find_first_of("<>", open + 1);
        // No bracket follows, so no further tag can be complete.
        if (close == std::string_view::npos) break;
        if (text[close] == '>') {
            tags.emplace_back(text.substr(open, close - open + 1));
            open = text.find('<', close + 1);
        } else {
            open = close;  // a lone "<" is text; the tag, if any, starts at the next one
        }
    }
    return tags;
}

}  // namespace StringsCheck

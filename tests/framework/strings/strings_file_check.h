// Checks of the strings files read straight from their JSON text, independent of the localiser,
// so that a broken translation is reported by locale and key before any screen shows it.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace StringsCheck {

// One strings file as read: its entries in file order and every problem met while reading it.
struct StringsFile {
    std::string locale;
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> problems;

    // The value of `key`, or none when the file lacks it.
    const std::string* Find(std::string_view key) const;
};

// Reads `text` as the strings file of `locale`: a JSON object whose "strings" array holds objects
// with a text "key" and a non-empty text "value"; a key may occur once.
StringsFile ParseStringsFile(std::string_view locale, std::string_view text);
// The same for a file on disk; an unreadable file is a problem of the result.
StringsFile ReadStringsFile(std::string_view locale, const std::filesystem::path& file);

// Keys a translation lacks or adds, ".format" texts whose placeholder sets differ, and texts
// whose rich-text tags differ from the reference's.
std::vector<std::string> CompareWithReference(const StringsFile& reference, const StringsFile& translation);
// Placeholder faults within one file: a ".format" text without placeholder, a placeholder in a
// text the code never fills, a brace that is not part of a "{n}" placeholder.
std::vector<std::string> CheckPlaceholders(const StringsFile& file);

// The indices of the "{n}" placeholders of `text`.
std::set<int> PlaceholdersOf(std::string_view text);
// The rich-text tags of `text` ("<color=white>", "</link>", …) in their order.
std::vector<std::string> MarkupTagsOf(std::string_view text);

}  // namespace StringsCheck

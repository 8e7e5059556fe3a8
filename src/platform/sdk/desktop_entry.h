// Application entries of a Linux desktop (the freedesktop.org "Desktop Entry" files): the keys of
// their main group, their string lists, and the program line split into the arguments to start,
// without a shell.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Sdk {

class DesktopEntryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DesktopEntry {
    // The keys of the "[Desktop Entry]" group with their values unescaped (\s \n \t \r \\);
    // localised keys ("Name[fr]") are kept under their full name.
    std::map<std::string, std::string, std::less<>> keys;

    // The value, or none.
    std::optional<std::string> Get(std::string_view key) const;
    // Not marked hidden: the desktop's way of saying the app was removed.
    bool IsLaunchable() const;
    // A list value ("a;b;c;") as its items; empty for a missing key.
    std::vector<std::string> List(std::string_view key) const;
};

// The entry's main group; none for a file that cannot be read or has no "[Desktop Entry]" group.
std::optional<DesktopEntry> ReadDesktopEntry(const std::filesystem::path& file);
// The same for the text of such a file.
std::optional<DesktopEntry> ParseDesktopEntry(std::string_view content);

// The arguments of an Exec value: split at spaces, double-quoted arguments with their backslash
// escapes taken literally, "%%" made a '%', and the field codes (%f %F %u %U %i %c %k ...) that a
// launcher fills with files, URLs or icons dropped, since the game starts apps with none. Throws
// DesktopEntryError for an unterminated quote or escape, or for a line with no program.
std::vector<std::string> ExecArguments(std::string_view exec);

}  // namespace Platform::Sdk

// Read-only resources shipped with the game, named by a path without extension such as
// "Strings/en" (the file assets/Strings/en.json). The "assets" folder beside the executable is
// searched first, then the source tree's assets folder, so a build tree finds its resources.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Resources {

// The folders searched, in order.
std::vector<std::filesystem::path> Roots();
// Replaces the searched folders (a test's fixture folder); an empty list restores the defaults.
void SetRoots(std::vector<std::filesystem::path> roots);

// The file of a resource: the name with ".json" or ".txt", or the name as given when it carries
// its own extension ("Pictures/logo.png"). None when no root has it or the name is not a plain
// relative path (absolute, or with "." or ".." segments).
std::optional<std::filesystem::path> Find(std::string_view name);
// The content of a text resource, or none when it is missing or cannot be read.
std::optional<std::string> LoadText(std::string_view name);

}  // namespace Platform::Resources

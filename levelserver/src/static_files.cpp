/*
 * Turns a request's relative path into a file below one root and picks its content type.
 * StaticFolder resolves the root once; Find first rejects a path by its text alone, then resolves
 * it on disk and compares the result with the root. Both sides of that comparison must be
 * canonical, or links and different spellings of one folder would mislead it.
 */
#include "static_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>

namespace LevelServer {
namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Compares whole path components, not characters: with the root /srv/site, /srv/site2/a is outside
// although its text begins the same. The root itself is not inside, as nothing of the file is left
// after the match.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& file) {
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end() && fileAt != file.end();
}

std::string LowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

bool IsPlainRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || std::any_of(path.begin(), path.end(), IsControl)) {
        return false;
    }
    std::size_t start = 0;
    // The last segment ends at size, which puts start at size + 1 and ends the loop; "a/" still
    // gets a round for its empty last segment. "a/../b" fails at its second segment, while "a..b"
    // passes.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

StaticFolder::StaticFolder(const std::filesystem::path& root) {
    std::error_code error;
    root_ = std::filesystem::canonical(root, error);
    if (error || !std::filesystem::is_directory(root_)) {
        throw std::invalid_argument("the static folder " + root.string() + " is not a folder");
    }
}

StaticFile StaticFolder::Find(std::string_view relativePath) const {
    if (!IsPlainRelativePath(relativePath)) {
        return {StaticLookup::Rejected, {}};
    }
    std::error_code error;
    // Canonical resolves every link, so a link pointing out of the root is caught below.
    std::filesystem::path file = std::filesystem::canonical(root_ / relativePath, error);
    // A folder also answers Missing, just like a path that does not exist.
    if (error || !IsInside(root_, file) || !std::filesystem::is_regular_file(file, error)) {
        return {StaticLookup::Missing, {}};
    }
    return {StaticLookup::Found, std::move(file)};
}

std::string_view ContentTypeFor(const std::filesystem::path& file) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Types{{
        {".json", "application/json"},
        {".png", "image/png"},
        {".mp4", "video/mp4"},
        {".svg", "image/svg+xml"},
        {".txt", "text/plain; charset=utf-8"},
    }};
    // Lower-cased first, so ".PNG" finds ".png". The views returned point at string literals and
    // outlive the call.
    const std::string extension = LowerExtension(file);
    for (const auto& [suffix, type] : Types) {
        if (extension == suffix) {
            return type;
        }
    }
    return "application/octet-stream";
}

}  // namespace LevelServer

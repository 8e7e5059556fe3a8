// The static file host: files below one root folder, found by a request's (already decoded)
// relative path, with no way out of the root.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace LevelServer {

enum class StaticLookup {
    Found,
    Rejected,  // the path tries to leave the root or is not a plain relative path
    Missing,   // no regular file there, or one reached through a link that leaves the root
};

struct StaticFile {
    StaticLookup lookup = StaticLookup::Missing;
    std::filesystem::path file;  // canonical, when found
};

// Whether a request's relative path may be looked up at all, decided before the file system is
// touched: not empty, not absolute, no control character and no ".." segment.
bool IsPlainRelativePath(std::string_view path);

class StaticFolder {
public:
    // std::invalid_argument when the root is not an existing folder.
    explicit StaticFolder(const std::filesystem::path& root);

    StaticFile Find(std::string_view relativePath) const;

private:
    std::filesystem::path root_;  // canonical
};

// The Content-Type of a file by its extension; application/octet-stream for any other.
std::string_view ContentTypeFor(const std::filesystem::path& file);

}  // namespace LevelServer

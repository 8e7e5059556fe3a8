// Arbitrary bytes as the path of a static file request: a path that may be looked up is relative
// and, taken apart as the file system would, never climbs out of the static folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "static_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    if (!LevelServer::IsPlainRelativePath(path)) return 0;
    const std::filesystem::path root = "/srv/static";
    const std::filesystem::path joined = (root / std::filesystem::path(path)).lexically_normal();
    const std::filesystem::path relative = joined.lexically_relative(root);
    if (path.front() == '/' || relative.empty() || *relative.begin() == "..") __builtin_trap();
    return 0;
}

// The app's folders on this machine and file operations that never leave a half-written file.
// Failures throw FileError with the path and the system's reason.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform::Files {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The per-app persistent data folder: $XDG_DATA_HOME/<app>/, else ~/.local/share/<app>/. The app
// folder is named by `app` (BuildSettings::AppIdentifier when empty). Created when missing.
std::filesystem::path DataFolder(std::string_view app = {});
// The per-app cache folder: $XDG_CACHE_HOME/<app>/, else ~/.cache/<app>/. Created when missing.
std::filesystem::path CacheFolder(std::string_view app = {});

// The whole content of a file.
std::string ReadFile(const std::filesystem::path& file);
// Replaces the file's content at once: readers see either the old or the new content, and after
// a crash the file holds one of them, never a mixture (temporary file, flush to disk, rename).
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// Appends the whole text at the end of the file (created when missing), or nothing: when a write
// fails midway (a full disk), the file is cut back to where it ended before.
void AppendWhole(const std::filesystem::path& file, std::string_view text);
// Cuts off a last line that has no newline, as a failed write or a killed process may leave it;
// nothing for a missing file or one that ends with a newline.
void DropCutLastLine(const std::filesystem::path& file);

}  // namespace Platform::Files

/*
 * Turns a resource name into a file by trying each root folder with each extension in turn. Find
 * refuses unsuitable names before touching the disk, and LoadText reads what Find returns, giving
 * none both for a missing file and for an unreadable one but logging only the latter. The roots
 * live in one mutex-guarded object, filled with the defaults on first use and replaced by
 * SetRoots.
 */
#include "platform/base/resources.h"

#include "platform/base/files.h"
#include "platform/base/log.h"

#include <array>
#include <mutex>
#include <system_error>

namespace Platform::Resources {
namespace {

// Order is priority within a root: "Strings/en" tries en.json, then en.txt, then plain en.
constexpr std::array<std::string_view, 3> Extensions = {".json", ".txt", ""};

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    // On Linux this link points to the running binary. If it cannot be read, the empty path makes
    // DefaultRoots leave out the folder beside the executable.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

std::vector<std::filesystem::path> DefaultRoots() {
    std::vector<std::filesystem::path> roots;
    const std::filesystem::path beside = ExecutableFolder();
    if (!beside.empty()) {
        roots.push_back(beside / "assets");
    }
    roots.emplace_back(VANTLE_ASSETS_ROOT);
    return roots;
}

struct Configuration {
    std::mutex mutex;
    std::vector<std::filesystem::path> roots = DefaultRoots();
};

Configuration& TheConfiguration() {
    static Configuration configuration;
    return configuration;
}

// Resource names come from code and from locale codes; only plain relative names may reach the
// file system, so no name can point outside the resource folders.
bool IsPlainRelativeName(std::string_view name) {
    const std::filesystem::path path(name);
    // System calls end a path at the first NUL, so a name holding one would open a different file
    // from the one checked.
    if (name.empty() || path.is_absolute() || name.find('\0') != std::string_view::npos) {
        return false;
    }
    for (const std::filesystem::path& segment : path) {
        // A trailing slash yields an empty last segment, so "Strings/" is refused as well as
        // "../en".
        if (segment == "." || segment == ".." || segment.empty()) {
            return false;
        }
    }
    return true;
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::filesystem::path> Roots() {
    Configuration& configuration = TheConfiguration();
    std::lock_guard lock(configuration.mutex);
    return configuration.roots;
}

void SetRoots(std::vector<std::filesystem::path> roots) {
    Configuration& configuration = TheConfiguration();
    std::lock_guard lock(configuration.mutex);
    configuration.roots = roots.empty() ? DefaultRoots() : std::move(roots);
}

std::optional<std::filesystem::path> Find(std::string_view name) {
    if (!IsPlainRelativeName(name)) {
        return std::nullopt;
    }
    // Roots() returns a copy, so the disk is probed without the lock and a concurrent SetRoots
    // cannot disturb the loop.
    for (const std::filesystem::path& root : Roots()) {
        for (std::string_view extension : Extensions) {
            std::filesystem::path candidate = root / name;
            // Appends to the file name without a separator, and keeps any dot the name already
            // has.
            candidate += extension;
            if (IsRegularFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view name) {
    const std::optional<std::filesystem::path> file = Find(name);
    if (!file) {
        return std::nullopt;
    }
    try {
        return Files::ReadFile(*file);
    } catch (const Files::FileError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace Platform::Resources

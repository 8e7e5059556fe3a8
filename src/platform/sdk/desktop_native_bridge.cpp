#include "platform/sdk/desktop_native_bridge.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/sdk/sdk_slot.h"

namespace Platform::Sdk {

namespace {

constexpr std::size_t MaxIdentifierLength = 255;

// Only package-name characters, so that an identifier can never name a path elsewhere.
bool IsAppIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.size() > MaxIdentifierLength || identifier.front() == '.') return false;
    return std::all_of(identifier.begin(), identifier.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

std::string Trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}

// An application entry that opens with its main group and is not marked hidden (the desktop's
// way of saying the app was removed).
bool IsLaunchableEntry(const std::filesystem::path& entry) {
    std::ifstream in(entry);
    std::string line;
    bool inMainGroup = false;
    bool sawMainGroup = false;
    while (std::getline(in, line)) {
        line = Trimmed(std::move(line));
        if (line.starts_with('[')) {
            inMainGroup = line == "[Desktop Entry]";
            sawMainGroup = sawMainGroup || inMainGroup;
        } else if (inMainGroup && line == "Hidden=true") {
            return false;
        }
    }
    return sawMainGroup;
}

std::filesystem::path EnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

NativeBridge& NativeBridge::Shared() {
    return SdkSlot<NativeBridge>::Get(
        [] { return std::make_unique<DesktopNativeBridge>(DesktopNativeBridge::DefaultApplicationFolders()); });
}

void NativeBridge::Install(std::unique_ptr<NativeBridge> bridge) { SdkSlot<NativeBridge>::Install(std::move(bridge)); }

DesktopNativeBridge::DesktopNativeBridge(std::vector<std::filesystem::path> applicationFolders)
    : applicationFolders_(std::move(applicationFolders)) {}

std::vector<std::filesystem::path> DesktopNativeBridge::DefaultApplicationFolders() {
    std::vector<std::filesystem::path> folders;
    std::filesystem::path dataHome = EnvironmentFolder("XDG_DATA_HOME");
    if (dataHome.empty()) {
        const std::filesystem::path home = EnvironmentFolder("HOME");
        if (!home.empty()) dataHome = home / ".local/share";
    }
    if (!dataHome.empty()) folders.push_back(dataHome / "applications");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dataDirs != nullptr && *dataDirs != '\0' ? dataDirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string folder = list.substr(start, end - start);
        if (folder.starts_with('/')) folders.push_back(std::filesystem::path(folder) / "applications");
        start = end + 1;
    }
    return folders;
}

std::string DesktopNativeBridge::PlatformName() const { return SDL_GetPlatform(); }

bool DesktopNativeBridge::HasInstalledApp(std::string_view appIdentifier) const {
    if (!IsAppIdentifier(appIdentifier)) return false;
    const std::string entryName = std::string(appIdentifier) + ".desktop";
    // The first folder holding the entry decides, so a user's hidden copy masks the system's.
    for (const std::filesystem::path& folder : applicationFolders_) {
        std::error_code error;
        const std::filesystem::path entry = folder / entryName;
        if (std::filesystem::is_regular_file(entry, error)) return IsLaunchableEntry(entry);
    }
    return false;
}

bool DesktopNativeBridge::ShareText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

}  // namespace Platform::Sdk

/*
 * Finds, lists and starts a desktop's applications from their .desktop entries, opens web pages
 * and puts shared text on the clipboard. Lookups by identifier go through FindEntry, which checks
 * the identifier before it touches the disk; the entry is then read again on each call, so nothing
 * here goes stale. The only state is the folder list given at construction, and its order is
 * precedence: the first folder with a given entry decides. LaunchApp and OpenURL both end in
 * StartDetachedProcess, where an empty result means success.
 */
#include "platform/sdk/desktop_native_bridge.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "platform/sdk/desktop_entry.h"
#include "platform/sdk/detached_process.h"
#include "platform/sdk/sdk_slot.h"

namespace Platform::Sdk {

namespace {

constexpr std::size_t MaxIdentifierLength = 255;

// Only package-name characters, so that an identifier can never name a path elsewhere.
bool IsAppIdentifier(std::string_view identifier) {
    // The empty test must come before front(), which is undefined on an empty view. A leading dot
    // is refused, so ".." fails, while dots further in, as in "games.ombrel", pass.
    if (identifier.empty() || identifier.size() > MaxIdentifierLength || identifier.front() == '.') return false;
    // Spelled-out ASCII ranges give the same answer in every locale and for bytes above 127, which
    // are negative where char is signed.
    return std::all_of(identifier.begin(), identifier.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

bool IsLaunchableEntry(const std::filesystem::path& entry) {
    const std::optional<DesktopEntry> read = ReadDesktopEntry(entry);
    return read && read->IsLaunchable();
}

// An address the browser may open: http or https with a host, and nothing a program receiving
// it as an argument could take for an option or a second argument.
bool IsWebURL(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd + 3 == url.size()) return false;
    std::string scheme(url.substr(0, schemeEnd));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (scheme != "http" && scheme != "https") return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto unit = static_cast<unsigned char>(c);
        // Refuses spaces, control characters and DEL; bytes from 0x80 up, as in unescaped UTF-8,
        // pass.
        return unit <= 0x20 || unit == 0x7f;
    });
}

std::filesystem::path EnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    // Unset, empty and relative values all become an empty path, which the caller takes as absent;
    // a relative one would depend on the working folder.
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

// The user's folder goes in first because FindEntry stops at the first match. Folders are not
// checked for existence here; a missing one simply yields no entries later.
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
    // With "/a:/b" the parts are [0,2) and [3,5), then start becomes 6 and the loop ends. The last
    // part has no colon, so find gives npos and std::min turns it into the size. Empty parts, as
    // after a trailing colon, fail the '/' test below.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string folder = list.substr(start, end - start);
        if (folder.starts_with('/')) folders.push_back(std::filesystem::path(folder) / "applications");
        start = end + 1;
    }
    return folders;
}

std::string DesktopNativeBridge::PlatformName() const { return SDL_GetPlatform(); }

std::optional<std::filesystem::path> DesktopNativeBridge::FindEntry(std::string_view appIdentifier) const {
    if (!IsAppIdentifier(appIdentifier)) return std::nullopt;
    const std::string entryName = std::string(appIdentifier) + ".desktop";
    for (const std::filesystem::path& folder : applicationFolders_) {
        std::error_code error;
        const std::filesystem::path entry = folder / entryName;
        // The error_code overload keeps a missing or unreadable folder from throwing; the search
        // just moves on to the next one.
        if (std::filesystem::is_regular_file(entry, error)) return entry;
    }
    return std::nullopt;
}

bool DesktopNativeBridge::HasInstalledApp(std::string_view appIdentifier) const {
    const std::optional<std::filesystem::path> entry = FindEntry(appIdentifier);
    return entry && IsLaunchableEntry(*entry);
}

// The result follows folder precedence, then alphabetical order within a folder. Names are
// gathered and sorted first because directory iteration has no defined order.
std::vector<std::string> DesktopNativeBridge::AppsAnsweringAction(std::string_view action) const {
    std::set<std::string> seen;
    std::vector<std::string> answering;
    for (const std::filesystem::path& folder : applicationFolders_) {
        std::vector<std::string> identifiers;
        std::error_code error;
        // A folder that cannot be opened skips the loop, and an error midway ends it; the names
        // found until then are still used.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::filesystem::path& file = it->path();
            // stem() drops only the last extension, so "games.ombrel.x.desktop" gives
            // "games.ombrel.x".
            if (file.extension() == ".desktop" && IsAppIdentifier(file.stem().string())) {
                identifiers.push_back(file.stem().string());
            }
        }
        std::sort(identifiers.begin(), identifiers.end());
        for (const std::string& identifier : identifiers) {
            // The identifier is claimed before the entry is read. Were this done after the checks
            // below, a hidden copy in the user's folder would no longer mask a launchable one in a
            // system folder.
            if (!seen.insert(identifier).second) continue;  // masked by an earlier folder's entry
            const std::optional<DesktopEntry> entry = ReadDesktopEntry(folder / (identifier + ".desktop"));
            if (!entry || !entry->IsLaunchable()) continue;
            const std::vector<std::string> actions = entry->List(ActionsKey);
            if (std::find(actions.begin(), actions.end(), action) != actions.end()) answering.push_back(identifier);
        }
    }
    return answering;
}

// Returns nothing on success, else a message for the caller. A missing entry and one that may not
// be launched give the same message.
std::optional<std::string> DesktopNativeBridge::LaunchApp(std::string_view appIdentifier) {
    const std::optional<std::filesystem::path> file = FindEntry(appIdentifier);
    const std::optional<DesktopEntry> entry = file ? ReadDesktopEntry(*file) : std::nullopt;
    const std::string name(appIdentifier);
    if (!entry || !entry->IsLaunchable()) return "no application entry for " + name;
    const std::optional<std::string> exec = entry->Get("Exec");
    if (!exec) return "the application entry of " + name + " has no Exec line";
    // A failed start comes back as StartDetachedProcess's return value and is passed on unchanged;
    // the catch covers an Exec line that cannot be turned into arguments.
    try {
        return StartDetachedProcess(ExecArguments(*exec));
    } catch (const DesktopEntryError& error) {
        return "the application entry of " + name + " cannot be started: " + error.what();
    }
}

bool DesktopNativeBridge::OpenURL(std::string_view url) {
    if (!IsWebURL(url)) return false;
    // True means that xdg-open was started, not that a page appeared: its exit status is not seen
    // here.
    return !StartDetachedProcess({"xdg-open", std::string(url)}).has_value();
}

bool DesktopNativeBridge::ShareText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // The copy supplies the terminating null that a string_view does not promise. SDL returns 0 on
    // success.
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

}  // namespace Platform::Sdk

// The native bridge of a desktop: installed apps are those with an application entry
// ("<identifier>.desktop", not hidden) in the desktop's application folders, and sharing puts
// the text on the clipboard, which needs the video subsystem (a window) to be up.
//
// An app answers a shared action when its entry lists it under the key "X-Crosspromo-Actions"
// (a string list: "X-Crosspromo-Actions=games.ombrel.CROSSPROMO;"); the desktop's own "Actions"
// key cannot carry such dotted names. Apps are started from their entry's Exec line, split into
// arguments without a shell; web pages open through xdg-open.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/sdk/native_bridge.h"

namespace Platform::Sdk {

class DesktopNativeBridge final : public NativeBridge {
public:
    explicit DesktopNativeBridge(std::vector<std::filesystem::path> applicationFolders);

    // $XDG_DATA_HOME/applications (else ~/.local/share/applications), then the applications
    // folder of each entry of $XDG_DATA_DIRS (else /usr/local/share and /usr/share).
    static std::vector<std::filesystem::path> DefaultApplicationFolders();

    std::string PlatformName() const override;
    bool HasInstalledApp(std::string_view appIdentifier) const override;
    bool ShareText(std::string_view text) override;
    std::vector<std::string> AppsAnsweringAction(std::string_view action) const override;
    std::optional<std::string> LaunchApp(std::string_view appIdentifier) override;
    bool OpenURL(std::string_view url) override;

    // The key of an entry that lists the shared actions the app answers.
    static constexpr std::string_view ActionsKey = "X-Crosspromo-Actions";

private:
    // The entry of the first folder holding "<identifier>.desktop"; it decides, so that a user's
    // hidden copy masks the system's.
    std::optional<std::filesystem::path> FindEntry(std::string_view appIdentifier) const;

    std::vector<std::filesystem::path> applicationFolders_;
};

}  // namespace Platform::Sdk

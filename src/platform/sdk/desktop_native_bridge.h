// The native bridge of a desktop: installed apps are those with an application entry
// ("<identifier>.desktop", not hidden) in the desktop's application folders, and sharing puts
// the text on the clipboard, which needs the video subsystem (a window) to be up.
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

private:
    std::vector<std::filesystem::path> applicationFolders_;
};

}  // namespace Platform::Sdk

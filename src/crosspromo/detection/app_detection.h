// Which promoted apps are on this device. The maker's apps make themselves known to each other
// through a shared action that each declares; an app that does not declare it is still found by
// asking the platform for the app itself. Launching goes through the platform too.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/crosspromo_app.h"

namespace Tandrel::Crosspromo::Internal::Detection {

class AppDetection {
public:
    // The action the maker's apps declare.
    static constexpr std::string_view CrosspromoAction = "games.ombrel.CROSSPROMO";

    AppDetection() { Setup(); }

    // Nothing to take hold of on a desktop: the platform bridge is reached at each call.
    void Setup() {}
    // Rebuilds the list of apps that answer the shared action.
    void RefreshList();
    // In the list, else the platform's own check of the app.
    bool CheckAppInstalled(std::string_view appId) const;
    bool CheckExplicitAppInstalled(std::string_view appId) const;
    // With forceRefresh the list is rebuilt first, so an app installed a moment ago is seen.
    bool IsAppInstalled(const CrosspromoApp& app, bool forceRefresh);
    // Refreshes the list once, then sets Installed on every app.
    void AreAppsInstalled(const std::vector<std::shared_ptr<CrosspromoApp>>& apps);
    // Starts the installed app; none once it runs, else why it could not be started.
    std::optional<std::string> Launch(const CrosspromoApp& app) const;

    // The identifiers found by the last refresh (named after the platform that brought the action).
    const std::vector<std::string>& InstalledApps() const { return androidInstalledApps; }

private:
    std::vector<std::string> androidInstalledApps;
};

}  // namespace Tandrel::Crosspromo::Internal::Detection

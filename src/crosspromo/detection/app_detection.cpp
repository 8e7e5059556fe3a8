/*
 * Decides whether apps are installed from a kept list of those answering the shared action, backed
 * by a direct question to the platform. The list is as old as the last RefreshList, which replaces
 * it whole, so callers choose when to pay for a rebuild.
 */
#include "crosspromo/detection/app_detection.h"

#include <algorithm>

#include "platform/sdk/native_bridge.h"

namespace Tandrel::Crosspromo::Internal::Detection {

void AppDetection::RefreshList() {
    androidInstalledApps = Platform::Sdk::NativeBridge::Shared().AppsAnsweringAction(CrosspromoAction);
}

bool AppDetection::CheckAppInstalled(std::string_view appId) const {
    if (std::find(androidInstalledApps.begin(), androidInstalledApps.end(), appId) != androidInstalledApps.end()) {
        return true;
    }
    // Being absent from the list does not settle the matter: the platform is asked before the app
    // counts as missing.
    return CheckExplicitAppInstalled(appId);
}

bool AppDetection::CheckExplicitAppInstalled(std::string_view appId) const {
    return Platform::Sdk::NativeBridge::Shared().HasInstalledApp(appId);
}

bool AppDetection::IsAppInstalled(const CrosspromoApp& app, bool forceRefresh) {
    if (forceRefresh) RefreshList();
    return CheckAppInstalled(app.BundleId);
}

void AppDetection::AreAppsInstalled(const std::vector<std::shared_ptr<CrosspromoApp>>& apps) {
    RefreshList();
    for (const std::shared_ptr<CrosspromoApp>& app : apps) app->Installed = CheckAppInstalled(app->BundleId);
}

std::optional<std::string> AppDetection::Launch(const CrosspromoApp& app) const {
    return Platform::Sdk::NativeBridge::Shared().LaunchApp(app.BundleId);
}

}  // namespace Tandrel::Crosspromo::Internal::Detection

// One promoted app of the catalogue, with where it stands in its display cycle and the local
// copies of its media. Shared between the service's catalogue and its selections, so a status
// change made through one is seen through the other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "crosspromo/crosspromo_type.h"

namespace Tandrel::Crosspromo {

class CrosspromoApp {
public:
    enum class CrosspromoAppStatus : std::int32_t { None = 0, Loading = 1, Ready = 2, Displayed = 3, Clicked = 4, Error = 5 };

    std::string Id;
    // Opened when the player wants to install the app (it leads to the store page).
    std::string ClickTracker;
    // Requested once each time the promotion is displayed.
    std::string ImpressionTracker;
    // The app's identifier on the device, used to detect and launch it.
    std::string BundleId;
    // Kept from the catalogue; nothing uses it.
    std::string SchemeURL;
    std::string DisplayName;
    std::string DisplayDescription;
    std::string DisplayCTAInstall;
    std::string DisplayCTAPlay;
    std::string IconURL;
    std::string VideoURL;
    // Value per thousand displays; 0 or less means none is given.
    float Ecpm = 0.0f;
    bool Installed = false;
    CrosspromoAppStatus Status = CrosspromoAppStatus::None;
    // Location of the cached icon or video once it is ready; empty before.
    std::string LocalIconPath;
    std::string LocalVideoPath;
    // The placement for which the app was last selected.
    std::string CurrentPlacement;

    std::string IconFileName() const { return ExtractFileNameFromURL(IconURL); }
    std::string VideoFileName() const { return ExtractFileNameFromURL(VideoURL); }

    // Whether the app has the media the type needs.
    bool IsCompatibleWithType(CrosspromoType type) const;
    // True when the app gives no eCPM, or one strictly above `minEcpm`.
    bool HasBetterEcpm(float minEcpm) const;
    // The text after the last '/' (the whole URL without one); a query string stays in the name.
    static std::string ExtractFileNameFromURL(std::string_view url);
};

using CrosspromoAppStatus = CrosspromoApp::CrosspromoAppStatus;

}  // namespace Tandrel::Crosspromo

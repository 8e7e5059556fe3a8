// The app's page in the system settings, which a desktop does not have.
#pragma once

#include <optional>
#include <string>

namespace Korvane::NativeServices {

class NativeUtilities {
public:
    NativeUtilities() = delete;

    // The address of the app's page in the system settings; none where there is none.
    static std::optional<std::string> GetAppSettingsURLString() { return std::nullopt; }
    // Opens that page; nothing where there is none.
    static void OpenAppSettings() {}
};

}  // namespace Korvane::NativeServices

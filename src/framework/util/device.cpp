/*
 * Takes the screen size from the engine and the names from POSIX calls, asking again on each call,
 * while the form-factor answers are desktop constants.
 */
#include "framework/util/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>

#include "platform/ui/screen.h"

namespace Korvane::Core::Utilities {

float Device::Height() { return Platform::UI::Screen::Height(); }

float Device::Width() { return Platform::UI::Screen::Width(); }

std::string Device::Model() {
    utsname system{};
    if (uname(&system) != 0) return "Unknown";
    return std::string(system.sysname) + " " + system.machine;
}

std::string Device::Name() {
    std::array<char, 256> host{};
    // Holding back one byte keeps the final zero, so the text stays terminated even if a long host
    // name is cut.
    if (gethostname(host.data(), host.size() - 1) != 0) return "Unknown";
    return host.data();
}

Device::DeviceOrientation Device::Orientation() { return DeviceOrientation::Unknown; }

Device::DeviceType Device::Type() { return GetMobileDeviceType(); }

Device::DeviceType Device::GetMobileDeviceType() { return DeviceType::Computer; }

bool Device::OnSmartphone() { return false; }

bool Device::OnTablet() { return false; }

// While this is false, SafeAreaContainer never applies its fixed insets.
bool Device::OniPhoneX() { return false; }

}  // namespace Korvane::Core::Utilities

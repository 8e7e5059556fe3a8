// Facts about the device the game runs on.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Core::Utilities {

class Device {
public:
    enum class DeviceType : std::int32_t { Smartphone = 0, Tablet = 1, Computer = 2, Console = 3, TV = 4, Unknown = 5 };
    enum class DeviceOrientation : std::int32_t {
        Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, FaceUp = 5, FaceDown = 6
    };

    // The visible height and width in world units. The interface's world space is the screen's
    // logical pixels, so these are the screen's size.
    static float Height();
    static float Width();
    // The system's model ("Linux x86_64") and the device's name (the host name).
    static std::string Model();
    static std::string Name();
    // A desktop has no physical orientation.
    static DeviceOrientation Orientation();
    // Computer on a desktop.
    static DeviceType Type();
    static DeviceType GetMobileDeviceType();
    // Whether the game runs on a phone, a tablet, or an iPhone with a notch: never on a desktop.
    static bool OnSmartphone();
    static bool OnTablet();
    static bool OniPhoneX();
};

}  // namespace Korvane::Core::Utilities

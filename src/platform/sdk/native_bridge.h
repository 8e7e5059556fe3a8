// What the platform itself offers the framework's native services beyond the engine: its name,
// whether another app is installed, and sharing a text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Sdk {

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    static NativeBridge& Shared();
    static void Install(std::unique_ptr<NativeBridge> bridge);

    // The platform's name as messages about unsupported features give it ("Linux", "Windows").
    virtual std::string PlatformName() const = 0;
    // Whether the app with this identifier (a package name such as "com.vantle.other") is
    // installed and can be launched; false for anything that is not such a name, and on any error.
    virtual bool HasInstalledApp(std::string_view appIdentifier) const = 0;
    // Offers the text to the player's other apps; false when the platform cannot.
    virtual bool ShareText(std::string_view text) = 0;
};

}  // namespace Platform::Sdk

// What the platform itself offers the framework's native services beyond the engine: its name,
// whether another app is installed, sharing a text, and for the cross-promotion of the maker's
// apps: the apps that answer a shared action, starting an app, and opening a web page.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // The identifiers of the installed apps that declare the action; none where the platform
    // cannot tell.
    virtual std::vector<std::string> AppsAnsweringAction(std::string_view /*action*/) const { return {}; }
    // Starts the installed app; none once it runs, else why it could not be started.
    virtual std::optional<std::string> LaunchApp(std::string_view /*appIdentifier*/) {
        return "starting other apps is not supported on " + PlatformName();
    }
    // Opens an http or https address in the player's browser; false for any other address and
    // when no browser could be started.
    virtual bool OpenURL(std::string_view /*url*/) { return false; }
};

}  // namespace Platform::Sdk

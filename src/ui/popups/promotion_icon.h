// The media of a promoted app as the media cache hands them out, and its icon read into an image.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/sequences/routine.h"
#include "platform/ui/image.h"

namespace Vantle::UI {

// The file a cached promotion medium lies in: a "file://" location or a plain path; none for an
// empty location or one of another scheme, which names nothing on this device.
std::optional<std::filesystem::path> LocalMediaFile(std::string_view location);

// A routine (start it on the image's owner): hides the image, reads the cached icon at `location`
// (a "file://" location or a plain path) in the next frame and, when it is a picture, shows it
// whole, centred. `done(loaded)` runs at the end unless the image is gone by then; an empty or
// foreign location fails at once and leaves the image hidden.
Platform::Routine LoadPromotionIcon(Platform::Ref<Platform::UI::Image> image, std::string location,
                                    std::function<void(bool loaded)> done = {});

// An icon load that waits for its owner to be active, since only an active component runs
// routines: a widget set up while hidden loads its icon when it appears.
class DeferredIconLoad {
public:
    // Loads now when `owner` is active, else keeps the load for Resume; replaces a kept one.
    void Start(Platform::Component& owner, Platform::Ref<Platform::UI::Image> image, std::string location,
               std::function<void(bool loaded)> done = {});
    // Starts the kept load, if any (the owner's OnEnable).
    void Resume(Platform::Component& owner);
    void Cancel() { _pending.reset(); }

private:
    struct Pending {
        Platform::Ref<Platform::UI::Image> image;
        std::string location;
        std::function<void(bool loaded)> done;
    };
    std::optional<Pending> _pending;
};

}  // namespace Vantle::UI

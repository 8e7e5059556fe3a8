// The icon of a promoted app, read from the media cache into an image.
#pragma once

#include <functional>
#include <string>

#include "platform/routine.h"
#include "platform/ui/image.h"

namespace Vantle::UI {

// A routine (start it on the image's owner): hides the image, reads the cached icon at `location`
// (a "file://" location or a plain path) in the next frame and, when it is a picture, shows it
// whole, centred. `done(loaded)` runs at the end unless the image is gone by then; an empty or
// foreign location fails at once and leaves the image hidden.
Platform::Routine LoadPromotionIcon(Platform::Ref<Platform::UI::Image> image, std::string location,
                                    std::function<void(bool loaded)> done = {});

}  // namespace Vantle::UI

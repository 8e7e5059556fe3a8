// The picture behind the card, kept at its own aspect ratio.
#pragma once

#include <optional>

#include "platform/core/game_object.h"
#include "platform/ui/ratio_fitter.h"
#include "platform/ui/image.h"

namespace Vantle::UI {

class BackgroundPanel : public Platform::Component {
public:
    Platform::Ref<Platform::UI::Image> image;
    Platform::Ref<Platform::UI::AspectRatioFitter> aspectRatioFitter;

    // Shows `picture` (none shows the plain colour) at its aspect ratio.
    virtual void Setup(std::optional<Platform::UI::Sprite> picture);
};

}  // namespace Vantle::UI

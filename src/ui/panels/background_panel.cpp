/*
 * Shows a picture, or none, after fitting the frame to its ratio; 1600 by 900 gives about 1.78.
 */
#include "ui/panels/background_panel.h"

namespace Vantle::UI {

void BackgroundPanel::Setup(std::optional<Platform::UI::Sprite> picture) {
    // With no picture or a zero height there is no ratio to compute, so the fitter keeps its last
    // one.
    if (picture && picture->rect.height > 0) {
        if (auto* fitter = aspectRatioFitter.Get()) {
            fitter->aspectRatio = static_cast<float>(picture->rect.width) / static_cast<float>(picture->rect.height);
        }
    }
    if (auto* shown = image.Get()) shown->SetSprite(std::move(picture));
}

}  // namespace Vantle::UI

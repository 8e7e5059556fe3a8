/*
 * Connects the ad rules to the cross-promotion service in two steps: TakeVideo selects an app and
 * holds it, and ShowTakenVideo hands it to the video screen.
 */
#include "ui/crosspromo/crosspromo_video_promotion.h"

#include <utility>

#include "crosspromo/crosspromo.h"
#include "crosspromo/crosspromo_helper.h"
#include "ui/crosspromo/crosspromo_video_interstitial.h"

namespace Vantle::Appendix {

bool CrosspromoVideoPromotion::VideoAvailable() const { return CrosspromoHelper::VideoAvailable(); }

bool CrosspromoVideoPromotion::TakeVideo(float minimumEcpm) {
    const auto apps = Tandrel::Crosspromo::Crosspromo::Instance().ShowVideo(minimumEcpm);
    // An empty selection also drops an app held from an earlier call.
    _taken = apps.empty() ? nullptr : apps.front();
    return _taken != nullptr;
}

bool CrosspromoVideoPromotion::ShowTakenVideo() {
    // Create leaves the screen inactive, so the search has to include inactive objects.
    auto* screen = Platform::FindObjectOfType<Tandrel::Crosspromo::UI::CrosspromoVideoInterstitial>(true);
    if (!screen || !_taken) return false;
    // The held app is given up here, so a second call without a new TakeVideo returns false.
    screen->Show(std::exchange(_taken, nullptr));
    return true;
}

}  // namespace Vantle::Appendix

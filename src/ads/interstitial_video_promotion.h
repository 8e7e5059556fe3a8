// A cross-promotion video that may take an interstitial's place when it pays better. The
// cross-promotion package provides it at start-up; the ad rules do not depend on that package,
// which itself restarts the ad rules' clock when its video closes.
#pragma once

namespace Vantle::Appendix {

class IInterstitialVideoPromotion {
public:
    virtual ~IInterstitialVideoPromotion() = default;

    // Whether a promotion video may be offered now.
    virtual bool VideoAvailable() const = 0;
    // Takes the first selected video promotion whose eCPM is above `minimumEcpm`, or that has
    // none, and counts it displayed; false when there is none.
    virtual bool TakeVideo(float minimumEcpm) = 0;
    // Shows the taken promotion on the promotion video screen, found among the loaded screen
    // objects, inactive ones included; false when there is no such screen.
    virtual bool ShowTakenVideo() = 0;
};

}  // namespace Vantle::Appendix

// The cross-promotion video as the ad rules see it: the selected video promotions and the video
// screen among the loaded objects. The game screen installs it when it starts:
//   AdsHelper::SetInterstitialVideoPromotion(std::make_shared<CrosspromoVideoPromotion>());
#pragma once

#include <memory>

#include "ads/interstitial_video_promotion.h"
#include "crosspromo/crosspromo_app.h"

namespace Vantle::Appendix {

class CrosspromoVideoPromotion final : public IInterstitialVideoPromotion {
public:
    bool VideoAvailable() const override;
    bool TakeVideo(float minimumEcpm) override;
    bool ShowTakenVideo() override;

private:
    std::shared_ptr<Tandrel::Crosspromo::CrosspromoApp> _taken;
};

}  // namespace Vantle::Appendix

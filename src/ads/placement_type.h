// The kinds of ad an engine may serve.
#pragma once

#include <cstdint>

namespace Tandrel::Advertise {

enum class PlacementType : std::int32_t { Banner = 0, Interstitial = 1, RewardedAd = 2 };

}  // namespace Tandrel::Advertise

/*
 * Finds what a placement pays for installing an app by scanning its details in order, stopping at
 * the first match.
 */
#include "crosspromo/crosspromo_placement.h"

namespace Tandrel::Crosspromo {

std::optional<CrosspromoReward> CrosspromoPlacement::GetRewardForAppId(std::string_view appId) const {
    if (!Rewarded) return std::nullopt;
    for (const CrosspromoPlacementDetail& detail : Promos) {
        if (detail.Id == appId) return detail.Reward;
    }
    return std::nullopt;
}

}  // namespace Tandrel::Crosspromo

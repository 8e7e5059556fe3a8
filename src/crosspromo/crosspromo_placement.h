// A place in the game where promotions appear, the apps eligible there and what installing them
// from there earns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/crosspromo_type.h"

namespace Tandrel::Crosspromo {

struct CrosspromoReward {
    std::string Currency;
    // Coins the game credits.
    std::int32_t Value = 0;
    bool operator==(const CrosspromoReward&) const = default;
};

struct CrosspromoPlacementDetail {
    // The app's Id in the catalogue.
    std::string Id;
    // Displays allowed per UTC day for this app here; 0 or less: no limit.
    std::int32_t MaxImpressions = 0;
    CrosspromoReward Reward;
};

class CrosspromoPlacement {
public:
    std::string Id;
    // Installing a promoted app from here earns its reward.
    bool Rewarded = false;
    // Apps already installed may be shown here, to be opened.
    bool AllowInstalled = false;
    CrosspromoType Type = CrosspromoType::Native;
    // In catalogue order.
    std::vector<CrosspromoPlacementDetail> Promos;

    // The reward of the first detail for the app; none when the placement pays no reward or
    // does not list the app.
    std::optional<CrosspromoReward> GetRewardForAppId(std::string_view appId) const;
};

}  // namespace Tandrel::Crosspromo

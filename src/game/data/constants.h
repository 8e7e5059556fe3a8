// Tuning values compiled into the game. The values that remote configuration may change are read
// there (their defaults equal the ones here); these stay the reference for the first start.
#pragma once

#include <cstdint>
#include <string_view>

#include "build_settings.h"
#include "rules/models/content_key.h"

namespace Vantle::Appendix {

struct Constants {
    static constexpr std::int32_t CoinInitialAmount = 60;
    static constexpr std::int32_t HintJokersInitialAmount = 0;
    static constexpr std::int32_t ValidAnswerCoinReward = 10;
    static constexpr std::int32_t HintJokerCoinCost = 15;
    static constexpr std::int32_t DailyRewardAmount = 10;
    static constexpr std::int32_t FreeCoinsAmount = 15;
    static constexpr std::int32_t GamesCountBetweenInterstitials = 2;
    static constexpr std::int32_t RatingsFirstLevelThreshold = 8;
    static constexpr std::int32_t RatingsLoopLevelThreshold = 20;
    static constexpr std::int32_t GameAnswerMaxCount = 7;
    static constexpr std::int32_t PromoteHintLevelThreshold = 7;
    static constexpr std::int32_t HintJokerHighlightMaxPerLevel = 3;
    // Seconds without input before the hint button is highlighted.
    static constexpr std::int32_t HintJokerHighlightMinInactivityDuration = 30;
    // The level content key, a build setting; a secret, never shown or logged.
    static constexpr std::string_view ContentKey = Models::ContentKey;
    // The ad-mediation account (build settings); the key is a secret, never shown or logged.
    static constexpr std::string_view MediationSDKKey = BuildSettings::MediationSDKKey;
    static constexpr std::string_view MediationInterstitialID = BuildSettings::MediationInterstitialID;
    static constexpr std::string_view MediationRVFreeCoinsID = BuildSettings::MediationRVFreeCoinsID;
    // Cross-promotion placements (build settings), as the catalogue files name them.
    static constexpr std::string_view Crosspromo_NativePlacement_EndGame = BuildSettings::CrosspromoNativePlacementEndGame;
    static constexpr std::string_view Crosspromo_NativePlacement_FreeCoins = BuildSettings::CrosspromoNativePlacementFreeCoins;
    static constexpr std::string_view Crosspromo_VideoPlacement_Interstitial =
        BuildSettings::CrosspromoVideoPlacementInterstitial;
};

}  // namespace Vantle::Appendix

// The game's analytics vocabulary. Each event goes, with its own names and parameters, to the
// analytics SDK, the social SDK and the game-analytics SDK; nothing is sent before the analytics
// SDK manager is ready, nor by a development build, and the analytics consent switches the
// collection of the analytics and game-analytics SDKs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Services {

class Analytics {
public:
    // Parameter names of the game's own events.
    static constexpr std::string_view EventLevelIdentifier = "level_id";
    static constexpr std::string_view EventRewardType = "reward_type";
    static constexpr std::string_view EventRewardAmount = "reward_amount";
    static constexpr std::string_view EventTotalAnswers = "total_answers";
    static constexpr std::string_view EventRemainingCoins = "remaining_coins";
    // The user property that carries the ad-mediation SDK's country.
    static constexpr std::string_view AdMediationCountryProperty = "ad_mediation_country";

    // The ad-mediation SDK's country code once it has initialised, none before. The ads set it
    // up; without it the country property is not sent.
    static inline std::function<std::optional<std::string>()> AdMediationCountryCode;

    Analytics() = delete;

    // Initialises the game-analytics SDK, then applies the consent.
    static void Initialize();
    // With the service available: collection on unless the analytics consent is Disagree, for
    // the analytics and game-analytics SDKs, then the social SDK's consent.
    static void SetAnalyticsCollectionConsent();
    // The SDK manager is ready and this is not a development build.
    static bool IsServiceAvailable();

    // The game locale ("fr-BE") and the ad-mediation country as user properties.
    static void TrackUserProperties();
    // `level` = finished levels + 1.
    static void TrackLevelStart(std::int32_t level, std::string_view levelId);
    // `level` = the new number of finished levels.
    static void TrackLevelUp(std::int32_t level, std::string_view levelId, std::int32_t coins, std::int32_t totalAnswers);
    // Sends only for 1 <= level <= 40.
    static void TrackLevelComplete_1to40(std::int32_t level, std::string_view levelId, std::int32_t coins,
                                         std::int32_t totalAnswers);
    // `identifier` = the currency's lower-case name ("coin", "hintjoker").
    static void TrackEarnVirtualCurrency(std::string_view identifier, std::int32_t amount);
    // Without an item the analytics item name is "unknow".
    static void TrackSpendVirtualCurrency(std::string_view identifier, std::int32_t amount,
                                          std::optional<std::string_view> itemIdentifier);
    // `rank` is 1-based.
    static void TrackRightAnswer(std::string_view idLevel, std::int32_t rank);
    static void TrackWrongAnswer(std::string_view idLevel);
    static void TrackJokerUsed(std::string_view idLevel);
    // A rewarded video's reward, after the rewarded-ad counter was raised.
    static void TrackAdReward(std::string_view rewardType, double rewardAmount, std::string_view origin);
    static void TrackCrosspromoReward(std::string_view currency, std::int32_t value);
    // Screens are not reported.
    static void TrackScreen(std::string_view name);
};

}  // namespace Korvane::Services

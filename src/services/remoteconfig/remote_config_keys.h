// The names of the remote-configuration keys the game reads. The spellings "agressive" and
// kAgreesiveInterstitialMode are the deployed ones and must stay as they are.
#pragma once

#include <string_view>

namespace Vantle::Appendix {

// The text of each constant is what the lookup compares, letter for letter. A wrong letter still
// compiles: without the service, RemoteConfig then finds no default and answers false, 0 or an
// empty string. The views point at string literals, so they stay valid for the whole run and can
// be passed by value.
struct RemoteConfigKeys {
    static constexpr std::string_view kLetterJokerPrice = "letter_joker_price";
    static constexpr std::string_view kDailyReward = "daily_reward";
    static constexpr std::string_view kValidAnswerReward = "valid_answer_reward";
    static constexpr std::string_view kFreeCoinsVideoReward = "free_coins_video_reward";
    static constexpr std::string_view kGamesBetweenInterstitials = "games_between_interstitials";
    static constexpr std::string_view kRatingsFirstDisplay = "ratings_first_display";
    static constexpr std::string_view kRatingsLoopDisplay = "ratings_loop_display";
    static constexpr std::string_view kFirstInterstitialLevel = "first_interstitial_level";
    static constexpr std::string_view kCheatInterstitialActivate = "cheat_interstitial_activate";
    // The constant and its text are misspelt differently, so a search for one does not find the
    // other.
    static constexpr std::string_view kAgreesiveInterstitialMode = "agressive_interstitial_mode";
    static constexpr std::string_view kAgressiveInterstitialTimeThreshold = "agressive_interstitial_time_threshold";
    static constexpr std::string_view kPercentRatingLevel = "percent_rating_level";
    static constexpr std::string_view kReviewsGooglePlayNativeMode = "reviews_googleplay_native_mode";
    static constexpr std::string_view kCrosspromoEnable = "crosspromo_enable";
    // The text carries a "legal_" prefix that the constant's name lacks.
    static constexpr std::string_view kPrivacyPolicyURL = "legal_privacy_policy_url";
};

}  // namespace Vantle::Appendix

/*
 * Builds the table of fallback configuration values once and hands out the same table on each
 * call.
 */
#include "services/remoteconfig/defaults_remote_config.h"

#include <cstdint>
#include <string>

#include "build_settings.h"
#include "services/remoteconfig/remote_config_keys.h"

namespace Vantle::Appendix {

const Platform::Sdk::ConfigDefaults& DefaultsRemoteConfig() {
    using Keys = RemoteConfigKeys;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no rebuild. The number types are spelled out on purpose to be
    // exact: the time threshold is a 64-bit integer, the rating percentage a float and the other
    // numbers 32-bit integers. Keep an entry's type when changing its number.
    static const Platform::Sdk::ConfigDefaults defaults = {
        {std::string(Keys::kLetterJokerPrice), std::int32_t{15}},
        {std::string(Keys::kDailyReward), std::int32_t{10}},
        {std::string(Keys::kValidAnswerReward), std::int32_t{10}},
        {std::string(Keys::kFreeCoinsVideoReward), std::int32_t{15}},
        {std::string(Keys::kGamesBetweenInterstitials), std::int32_t{2}},
        {std::string(Keys::kRatingsFirstDisplay), std::int32_t{8}},
        {std::string(Keys::kRatingsLoopDisplay), std::int32_t{20}},
        {std::string(Keys::kFirstInterstitialLevel), std::int32_t{3}},
        {std::string(Keys::kCheatInterstitialActivate), true},
        {std::string(Keys::kAgreesiveInterstitialMode), false},
        {std::string(Keys::kAgressiveInterstitialTimeThreshold), std::int64_t{30}},
        {std::string(Keys::kPercentRatingLevel), 0.1F},
        {std::string(Keys::kReviewsGooglePlayNativeMode), true},
        {std::string(Keys::kCrosspromoEnable), false},
        {std::string(Keys::kPrivacyPolicyURL), std::string(BuildSettings::PrivacyPolicyURL)},
    };
    return defaults;
}

}  // namespace Vantle::Appendix

// Drives the attribution SDK: its start, the analytics consent, level-completion events, ad
// revenue and the push token it detects uninstalls with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ombrel::Quorvi::Services {

// One paid ad impression as the ad-mediation SDK reports it.
struct AdImpression {
    double revenue = 0.0;  // in USD
    std::string format;
    std::string adUnitIdentifier;
    std::string creativeIdentifier;
    std::string dspName;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string revenuePrecision;
};

class AttributionManager {
public:
    AttributionManager() = delete;

    // Starts the SDK (production, logs suppressed); a user id, when given, identifies the
    // device and goes with every report as "user_id". The country takes no part.
    static void Startup(std::string_view countryCode, std::string_view userID);
    // Disagree: measurement and partner sharing refused; Agree: both granted; Unknown: nothing.
    static void RefreshPrivacy();
    static void SetupUninstallTracking(std::string_view deviceToken);
    // `level` as decimal text.
    static void TrackEvent_Level_Complete(std::string_view gameplay, std::string_view level);
    // The token of completed level `level`; nothing outside 1..40.
    static void TrackEvent_Level_Complete_1to40(std::string_view gameplay, std::int32_t level);
    static void TrackAdRevenue(const AdImpression& impressionData);
};

}  // namespace Ombrel::Quorvi::Services

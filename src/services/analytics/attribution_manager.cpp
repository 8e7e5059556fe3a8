/*
 * Feeds the attribution SDK with its configuration, the player's privacy choice, level completions
 * and ad revenue. Startup comes first: it starts the SDK and then passes on the stored consent,
 * and RefreshPrivacy can be called again whenever that consent changes. Events are identified by
 * tokens from the build settings, not by readable names, and EventWith packs each token with its
 * parameters.
 */
#include "services/analytics/attribution_manager.h"

#include <array>
#include <charconv>

#include "build_settings.h"
#include "platform/base/log.h"
#include "platform/sdk/attribution_sdk.h"
#include "services/consent/privacy.h"

namespace Ombrel::Quorvi::Services {

namespace {

using Platform::Sdk::AttributionConfig;
using Platform::Sdk::AttributionEvent;
using Platform::Sdk::AttributionParameters;
using Platform::Sdk::AttributionSdk;
using Vantle::Appendix::Privacy;

// Each parameter goes both ways: to the app's callback and to the partners.
AttributionEvent EventWith(std::string_view token, const AttributionParameters& parameters) {
    return {std::string(token), parameters, parameters};
}

// Writes the shortest text that reads back as the same double, with a point as separator whatever
// the device's locale: 0.0125 stays "0.0125", while 0.00001 becomes "1e-05". The 64 characters are
// ample for that form, and a failed conversion would give an empty string.
std::string DecimalText(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

void WriteSdkMessage(std::string_view message) { Platform::Log::Info("[Attribution] " + std::string(message)); }

}  // namespace

void AttributionManager::Startup(std::string_view /*countryCode*/, std::string_view userID) {
    AttributionConfig config;
    config.appToken = std::string(BuildSettings::AttributionAppToken);
    config.environment = AttributionConfig::Environment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = AttributionConfig::LogLevel::Suppress;
    config.sendInBackground = false;
    config.launchDeferredDeeplink = true;
    config.eventBufferingEnabled = false;
    config.logDelegate = &WriteSdkMessage;
    // Without a user id the device id and both global parameters stay unset, so an empty id is
    // never sent as if it identified someone.
    if (!userID.empty()) {
        config.externalDeviceId = std::string(userID);
        config.globalCallbackParameters.emplace_back("user_id", userID);
        config.globalPartnerParameters.emplace_back("user_id", userID);
    }
    AttributionSdk::Shared().Start(config);
    // Follows Start so that the consent calls reach an SDK that has its configuration.
    RefreshPrivacy();
}

void AttributionManager::RefreshPrivacy() {
    const Privacy::Consent consent = Privacy::GetConsent(Privacy::ConsentType::Analytics);
    // Anything but a clear yes or no sends nothing, which leaves the SDK's state as it was and
    // does not report an undecided player as a refusal.
    if (consent != Privacy::Consent::Agree && consent != Privacy::Consent::Disagree) return;
    const bool granted = consent == Privacy::Consent::Agree;
    AttributionSdk& sdk = AttributionSdk::Shared();
    // One answer, the analytics consent, drives both measurement and sharing with third parties.
    sdk.TrackMeasurementConsent(granted);
    sdk.TrackThirdPartySharing(granted);
}

void AttributionManager::SetupUninstallTracking(std::string_view deviceToken) { AttributionSdk::Shared().SetPushToken(deviceToken); }

void AttributionManager::TrackEvent_Level_Complete(std::string_view gameplay, std::string_view level) {
    AttributionSdk::Shared().TrackEvent(EventWith(BuildSettings::AttributionLevelCompleteToken,
                                                  {{"gameplay", std::string(gameplay)}, {"level", std::string(level)}}));
}

// Each level has its own token, so the level is not among the parameters. Level 1 uses index 0,
// and the table's size sets the upper limit, so the range follows the build settings. Testing for
// values below 1 first keeps a negative level from turning into a huge index in the cast.
void AttributionManager::TrackEvent_Level_Complete_1to40(std::string_view gameplay, std::int32_t level) {
    const auto& tokens = BuildSettings::AttributionLevelCompleteTokens;
    if (level < 1 || static_cast<std::size_t>(level) > tokens.size()) return;
    AttributionSdk::Shared().TrackEvent(
        EventWith(tokens[static_cast<std::size_t>(level) - 1], {{"gameplay", std::string(gameplay)}}));
}

// Reports one impression twice: through the SDK's own revenue call, with the amount as a number,
// and as an ordinary event that carries more detail, with the amount as text. The currency is
// fixed, so the revenue passed in must already be in US dollars.
void AttributionManager::TrackAdRevenue(const AdImpression& impressionData) {
    AttributionSdk& sdk = AttributionSdk::Shared();
    sdk.TrackAdRevenue({std::string(AttributionSdk::AdRevenueSourceMediation), impressionData.revenue, "USD",
                        impressionData.networkName, impressionData.adUnitIdentifier, impressionData.placement});
    sdk.TrackEvent(EventWith(BuildSettings::AttributionAdRevenueToken,
                             {{"revenue", DecimalText(impressionData.revenue)},
                              {"ad_format", impressionData.format},
                              {"ad_unit_id", impressionData.adUnitIdentifier},
                              {"creative_id", impressionData.creativeIdentifier},
                              {"dsp_name", impressionData.dspName},
                              {"network", impressionData.networkName},
                              {"network_placement", impressionData.networkPlacement},
                              {"placement", impressionData.placement},
                              {"revenue_precision", impressionData.revenuePrecision}}));
}

}  // namespace Ombrel::Quorvi::Services

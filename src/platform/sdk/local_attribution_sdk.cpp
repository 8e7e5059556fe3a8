/*
 * Writes attribution reports to the shared event log. Start must succeed before events and ad
 * revenue are recorded, and both also stop while measurement consent is withdrawn. Consent,
 * third-party sharing and push token records pass no such gate and are written at any time. The
 * configuration kept by Start supplies the global parameters that are merged into each event.
 */
#include "platform/sdk/local_attribution_sdk.h"

#include "platform/sdk/event_log.h"
#include "platform/sdk/sdk_slot.h"

namespace Platform::Sdk {

namespace {

constexpr std::string_view Service = "attribution";
// The message in Start spells this number out, so the two must change together.
constexpr std::size_t AppTokenLength = 12;

nlohmann::ordered_json ToJson(const AttributionParameters& parameters) {
    // A default-constructed json value is null; starting from an object makes empty parameters
    // appear as {}. A repeated name keeps its first position and takes the last value.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) object[name] = value;
    return object;
}

// The event's own parameters come last so that they win in ToJson: a global "level" of "1" joined
// with an own "level" of "2" is written as "2".
AttributionParameters Joined(const AttributionParameters& global, const AttributionParameters& own) {
    AttributionParameters all = global;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

std::string_view EnvironmentName(AttributionConfig::Environment environment) {
    return environment == AttributionConfig::Environment::Production ? "production" : "sandbox";
}

}  // namespace

AttributionSdk& AttributionSdk::Shared() {
    return SdkSlot<AttributionSdk>::Get([] { return std::make_unique<LocalAttributionSdk>(); });
}

void AttributionSdk::Install(std::unique_ptr<AttributionSdk> sdk) { SdkSlot<AttributionSdk>::Install(std::move(sdk)); }

// Misconfiguration is reported even with the log level suppressed: a silent refusal to start
// would cost a release its attribution unnoticed.
void LocalAttributionSdk::Report(std::string_view message) const {
    if (config_.logDelegate) config_.logDelegate(message);
}

void LocalAttributionSdk::Start(const AttributionConfig& config) {
    // Once started, later calls change nothing, not even the configuration. After a refused token
    // Start may be called again.
    if (started_) return;
    // Stored before the token is checked, because Report reads the log delegate from config_.
    config_ = config;
    if (config.appToken.size() != AppTokenLength) {
        Report("Attribution SDK not started: the app token must have 12 characters");
        return;
    }
    started_ = true;
    EventLog::Shared().Append(Service, {{"type", "start"},
                                        {"environment", EnvironmentName(config.environment)},
                                        {"send_in_background", config.sendInBackground},
                                        {"event_buffering", config.eventBufferingEnabled},
                                        {"external_device_id", config.externalDeviceId}});
}

void LocalAttributionSdk::TrackMeasurementConsent(bool granted) {
    // Consent counts as granted until this is called. Withdrawing it affects TrackEvent and
    // TrackAdRevenue, and granting it again resumes them; what was dropped in between is not
    // recovered.
    measurementGranted_ = granted;
    EventLog::Shared().Append(Service, {{"type", "measurement_consent"}, {"granted", granted}});
}

void LocalAttributionSdk::TrackThirdPartySharing(bool enabled) {
    // Only recorded: no state changes, so later events are written as before.
    EventLog::Shared().Append(Service, {{"type", "third_party_sharing"}, {"enabled", enabled}});
}

void LocalAttributionSdk::TrackEvent(const AttributionEvent& event) {
    // Before Start or without consent the event is dropped, not held for later.
    if (!Measures()) return;
    EventLog::Shared().Append(
        Service, {{"type", "event"},
                  {"token", event.token},
                  {"callback_parameters", ToJson(Joined(config_.globalCallbackParameters, event.callbackParameters))},
                  {"partner_parameters", ToJson(Joined(config_.globalPartnerParameters, event.partnerParameters))}});
}

void LocalAttributionSdk::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    if (!Measures()) return;
    EventLog::Shared().Append(Service, {{"type", "ad_revenue"},
                                        {"source", revenue.source},
                                        {"revenue", revenue.revenue},
                                        {"currency", revenue.currency},
                                        {"network", revenue.network},
                                        {"ad_unit", revenue.adUnit},
                                        {"placement", revenue.placement}});
}

// The token addresses this device's push messages: the log records that it arrived, not what it is.
void LocalAttributionSdk::SetPushToken(std::string_view token) {
    // An empty token is recorded as well, with "present" false.
    EventLog::Shared().Append(Service, {{"type", "push_token"}, {"present", !token.empty()}});
}

}  // namespace Platform::Sdk

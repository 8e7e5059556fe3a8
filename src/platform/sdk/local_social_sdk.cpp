/*
 * Writes what the social SDK is told to do into the event log, as one JSON record per accepted
 * call. The advertiser switch and the SDK's own processing options are also remembered, because
 * LogAppEvent stamps their current state on each event. They may be set before Init, whereas app
 * events are dropped until the initialisation callback has run.
 */
#include "platform/sdk/local_social_sdk.h"

#include <algorithm>
#include <utility>

#include "platform/sdk/event_log.h"
#include "platform/sdk/sdk_slot.h"

namespace Platform::Sdk {

namespace {

constexpr std::string_view Service = "social";

nlohmann::ordered_json OptionsRecord(std::string_view target, const DataProcessingOptions& options) {
    return {{"type", "data_processing_options"}, {"target", target}, {"options", options.options},
            {"country", options.country}, {"state", options.state}};
}

}  // namespace

SocialSdk& SocialSdk::Shared() {
    return SdkSlot<SocialSdk>::Get([] { return std::make_unique<LocalSocialSdk>(); });
}

void SocialSdk::Install(std::unique_ptr<SocialSdk> sdk) { SdkSlot<SocialSdk>::Install(std::move(sdk)); }

// The desktop has no interface of the SDK's own, so `onHideGame` is never called.
void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHideGame*/) {
    // Repeated calls log "initialize" once, yet each call's callback runs. The flag is set before
    // the callback, so the callback can already log events.
    CompleteInNextFrame(owner_, [this, onInitComplete = std::move(onInitComplete)] {
        if (!initialized_) EventLog::Shared().Append(Service, {{"type", "initialize"}});
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
    advertiserIdCollection_ = enabled;
    EventLog::Shared().Append(Service, {{"type", "advertiser_id_collection"}, {"enabled", enabled}});
}

void LocalSocialSdk::SetDataProcessingOptions(const DataProcessingOptions& options) {
    options_ = options;
    EventLog::Shared().Append(Service, OptionsRecord("social", options));
}

// Only logged, not stored: these options have no effect on the limited_data_use of app events.
void LocalSocialSdk::SetAdNetworkDataProcessingOptions(const DataProcessingOptions& options) {
    EventLog::Shared().Append(Service, OptionsRecord("ad_network", options));
}

void LocalSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Parameters& parameters) {
    if (!initialized_) return;
    nlohmann::ordered_json record = {{"type", "app_event"}, {"name", name}};
    // Without a value the member is absent, which keeps it distinct from an explicit 0.
    if (valueToSum) record["value_to_sum"] = *valueToSum;
    record["parameters"] = ToJson(parameters);
    record["advertiser_id"] = advertiserIdCollection_;
    const auto& list = options_.options;
    // An exact, case-sensitive match: {"LDU"} gives true, an empty list gives false.
    record["limited_data_use"] = std::find(list.begin(), list.end(), "LDU") != list.end();
    EventLog::Shared().Append(Service, record);
}

}  // namespace Platform::Sdk

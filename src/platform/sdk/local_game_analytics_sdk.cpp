/*
 * Records game-analytics calls in the shared event log. Design events need Initialize to have run
 * and submission to be on; the switch and the dimension can be set earlier and are kept.
 */
#include "platform/sdk/local_game_analytics_sdk.h"

#include <utility>

#include "platform/sdk/event_log.h"
#include "platform/sdk/sdk_slot.h"

namespace Platform::Sdk {

namespace {

constexpr std::string_view Service = "game_analytics";

}  // namespace

GameAnalyticsSdk& GameAnalyticsSdk::Shared() {
    return SdkSlot<GameAnalyticsSdk>::Get([] { return std::make_unique<LocalGameAnalyticsSdk>(); });
}

void GameAnalyticsSdk::Install(std::unique_ptr<GameAnalyticsSdk> sdk) {
    SdkSlot<GameAnalyticsSdk>::Install(std::move(sdk));
}

void LocalGameAnalyticsSdk::Initialize() {
    // A repeated call writes no second "initialize" record.
    if (initialized_) return;
    initialized_ = true;
    EventLog::Shared().Append(Service, {{"type", "initialize"}});
}

void LocalGameAnalyticsSdk::SetEnabledEventSubmission(bool enabled) {
    submissionEnabled_ = enabled;
    EventLog::Shared().Append(Service, {{"type", "event_submission"}, {"enabled", enabled}});
}

void LocalGameAnalyticsSdk::AddDesignEvent(std::string_view eventId, std::optional<double> value) {
    if (!initialized_ || !submissionEnabled_) return;
    nlohmann::ordered_json record = {{"type", "design_event"}, {"name", eventId}};
    // Tests whether a value was given, not the number, so an explicit 0 is still written.
    if (value) record["value"] = *value;
    // Setting an empty dimension removes the member from the events that follow.
    if (!dimension01_.empty()) record["custom_01"] = dimension01_;
    EventLog::Shared().Append(Service, record);
}

void LocalGameAnalyticsSdk::SetCustomDimension01(std::string_view dimension) { dimension01_ = dimension; }

}  // namespace Platform::Sdk

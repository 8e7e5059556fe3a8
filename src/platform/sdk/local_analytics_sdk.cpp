/*
 * Records analytics calls in the shared event log instead of sending them. Two flags gate events
 * and user properties: the dependency check must have found the log writable, and collection must
 * be enabled. Until that check completes, in a later frame, they are dropped rather than queued.
 */
#include "platform/sdk/local_analytics_sdk.h"

#include <utility>

#include "platform/sdk/completion.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/sdk_slot.h"

namespace Platform::Sdk {

namespace {

constexpr std::string_view Service = "analytics";

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new status is not handled.
    return "UnavailableOther";
}

AnalyticsSdk& AnalyticsSdk::Shared() {
    return SdkSlot<AnalyticsSdk>::Get([] { return std::make_unique<LocalAnalyticsSdk>(); });
}

void AnalyticsSdk::Install(std::unique_ptr<AnalyticsSdk> sdk) { SdkSlot<AnalyticsSdk>::Install(std::move(sdk)); }

void LocalAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    CompleteInNextFrame(owner_, [this, onChecked = std::move(onChecked)] {
        // IsWritable opens the log for appending, so the check itself creates the folder and file
        // when they are absent.
        const DependencyStatus status =
            EventLog::Shared().IsWritable() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
        // Set before the callback runs, so that the callback can already log events.
        available_ = status == DependencyStatus::Available;
        if (onChecked) onChecked(status);
    });
}

void LocalAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    // The choice is kept even before the dependency check; only its record is skipped then.
    collectionEnabled_ = enabled;
    if (available_) EventLog::Shared().Append(Service, {{"type", "collection"}, {"enabled", enabled}});
}

void LocalAnalyticsSdk::LogEvent(std::string_view name, const Parameters& parameters) {
    if (!Collects()) return;
    EventLog::Shared().Append(Service, {{"type", "event"}, {"name", name}, {"parameters", ToJson(parameters)}});
}

void LocalAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    if (!Collects()) return;
    EventLog::Shared().Append(Service, {{"type", "user_property"}, {"name", name}, {"value", value}});
}

}  // namespace Platform::Sdk

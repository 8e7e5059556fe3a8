// The analytics SDK of the analytics suite: its start-up dependency check, events with typed
// parameters, user properties and the collection switch.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/sdk/parameter.h"

namespace Platform::Sdk {

// The outcome of the suite's dependency check; only Available lets the suite start.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The status's name ("Available", "UnavailableOther" ...), for logs.
std::string_view DependencyStatusName(DependencyStatus status);

class AnalyticsSdk {
public:
    // The suite's predefined event and parameter names.
    static constexpr std::string_view EventLevelStart = "level_start";
    static constexpr std::string_view EventLevelUp = "level_up";
    static constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr std::string_view ParameterLevelName = "level_name";
    static constexpr std::string_view ParameterValue = "value";
    static constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr std::string_view ParameterItemName = "item_name";

    virtual ~AnalyticsSdk() = default;

    static AnalyticsSdk& Shared();
    static void Install(std::unique_ptr<AnalyticsSdk> sdk);

    // Checks that the suite can run; the result comes in a later frame, on the main thread.
    // Until a check has answered Available, events and user properties are dropped.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) = 0;
    // While off, events and user properties are dropped.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace Platform::Sdk

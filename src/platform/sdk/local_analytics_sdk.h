// The analytics SDK on this machine: what it would send is appended to the event log, tagged
// "analytics". The dependency it checks is the event log itself.
#pragma once

#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/completion.h"

namespace Platform::Sdk {

class LocalAnalyticsSdk final : public AnalyticsSdk {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    bool Collects() const { return available_ && collectionEnabled_; }

    CompletionOwner owner_;
    bool available_ = false;
    bool collectionEnabled_ = true;
};

}  // namespace Platform::Sdk

// The game-analytics SDK on this machine: its events and settings go to the event log, tagged
// "game_analytics"; each design event carries the custom dimension set at the time.
#pragma once

#include <string>

#include "platform/sdk/game_analytics_sdk.h"

namespace Platform::Sdk {

class LocalGameAnalyticsSdk final : public GameAnalyticsSdk {
public:
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void SetEnabledEventSubmission(bool enabled) override;
    void AddDesignEvent(std::string_view eventId, std::optional<double> value) override;
    void SetCustomDimension01(std::string_view dimension) override;

private:
    bool initialized_ = false;
    bool submissionEnabled_ = true;
    std::string dimension01_;
};

}  // namespace Platform::Sdk

// The game-analytics SDK: design events (colon-separated names with an optional value), a
// custom dimension and the event-submission switch.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Sdk {

class GameAnalyticsSdk {
public:
    virtual ~GameAnalyticsSdk() = default;

    static GameAnalyticsSdk& Shared();
    static void Install(std::unique_ptr<GameAnalyticsSdk> sdk);

    // Events before initialisation are dropped.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // While off, design events are dropped.
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void AddDesignEvent(std::string_view eventId, std::optional<double> value = std::nullopt) = 0;
    // Attached to the events that follow.
    virtual void SetCustomDimension01(std::string_view dimension) = 0;
};

}  // namespace Platform::Sdk

// The social SDK: initialisation with its two callbacks, app events, the advertiser-identifier
// switch and the data-processing options of the SDK and of its ad-network SDK.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/parameter.h"

namespace Platform::Sdk {

struct DataProcessingOptions {
    std::vector<std::string> options;  // empty: no restriction; "LDU": limited data use
    std::int32_t country = 0;
    std::int32_t state = 0;
    bool operator==(const DataProcessingOptions&) const = default;
};

class SocialSdk {
public:
    // The SDK's predefined app-event and parameter names.
    static constexpr std::string_view AppEventAchievedLevel = "achieved_level";
    static constexpr std::string_view AppEventSpentCredits = "spent_credits";
    static constexpr std::string_view ParameterLevel = "level";
    static constexpr std::string_view ParameterContentId = "content_id";

    virtual ~SocialSdk() = default;

    static SocialSdk& Shared();
    static void Install(std::unique_ptr<SocialSdk> sdk);

    virtual bool IsInitialized() const = 0;
    // `onInitComplete` runs in a later frame, whether or not initialisation succeeded;
    // `onHideGame(isGameShown)` runs when the SDK's own interface covers or uncovers the game.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetDataProcessingOptions(const DataProcessingOptions& options) = 0;
    virtual void SetAdNetworkDataProcessingOptions(const DataProcessingOptions& options) = 0;
    // Dropped before initialisation.
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Parameters& parameters) = 0;
};

}  // namespace Platform::Sdk

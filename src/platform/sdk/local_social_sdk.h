// The social SDK on this machine: initialisation succeeds in the next frame; events and consent
// settings go to the event log, tagged "social". Each app event carries the settings that the
// real SDK would attach to it (advertiser identifier on or off, limited data use).
#pragma once

#include "platform/sdk/completion.h"
#include "platform/sdk/social_sdk.h"

namespace Platform::Sdk {

class LocalSocialSdk final : public SocialSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;
    void SetDataProcessingOptions(const DataProcessingOptions& options) override;
    void SetAdNetworkDataProcessingOptions(const DataProcessingOptions& options) override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Parameters& parameters) override;

private:
    CompletionOwner owner_;
    bool initialized_ = false;
    bool advertiserIdCollection_ = true;
    DataProcessingOptions options_;
};

}  // namespace Platform::Sdk

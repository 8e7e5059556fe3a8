// The attribution SDK on this machine: every report goes to the event log, tagged
// "attribution". The app token and the push token are never written there.
#pragma once

#include "platform/sdk/attribution_sdk.h"

namespace Platform::Sdk {

class LocalAttributionSdk final : public AttributionSdk {
public:
    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return started_; }
    void TrackMeasurementConsent(bool granted) override;
    void TrackThirdPartySharing(bool enabled) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void SetPushToken(std::string_view token) override;

private:
    bool Measures() const { return started_ && measurementGranted_; }
    void Report(std::string_view message) const;

    AttributionConfig config_;
    bool started_ = false;
    bool measurementGranted_ = true;
};

}  // namespace Platform::Sdk

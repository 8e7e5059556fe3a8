// The attribution SDK: configuration and start, consent to measurement and to sharing with
// partners, events named by token with callback and partner parameters, ad revenue and the
// push token it uses to detect uninstalls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Sdk {

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

    std::string appToken;  // 12 characters
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    bool eventBufferingEnabled = false;
    std::string externalDeviceId;                           // empty: none
    AttributionParameters globalCallbackParameters;         // attached to every report
    AttributionParameters globalPartnerParameters;          // attached to every report
    std::function<void(std::string_view message)> logDelegate;  // the SDK's own messages
};

struct AttributionEvent {
    std::string token;  // 6 characters
    AttributionParameters callbackParameters;
    AttributionParameters partnerParameters;
};

struct AttributionAdRevenue {
    std::string source;  // which mediation SDK reported it
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

class AttributionSdk {
public:
    // The source identifier of ad revenue reported by the ad-mediation SDK.
    static constexpr std::string_view AdRevenueSourceMediation = "ad_mediation";

    virtual ~AttributionSdk() = default;

    static AttributionSdk& Shared();
    static void Install(std::unique_ptr<AttributionSdk> sdk);

    // Starts once; a configuration with an app token of the wrong length is refused (logged
    // through its delegate) and the SDK stays stopped.
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    // Refused measurement stops every later event and revenue report until granted again.
    virtual void TrackMeasurementConsent(bool granted) = 0;
    virtual void TrackThirdPartySharing(bool enabled) = 0;
    // Dropped unless started with measurement not refused.
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual void SetPushToken(std::string_view token) = 0;
};

}  // namespace Platform::Sdk

// The ad-mediation SDK: one key for the maker's account, initialisation, the privacy flags, and
// full-screen ads (interstitial and rewarded) loaded and shown by ad unit identifier. Everything it
// has to tell comes back through its callback lists, each naming the ad unit; the five ad formats
// report every paid impression with its ad information.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback_list.h"

namespace Platform::Sdk {

// What the SDK knows about one ad it loaded or showed.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;            // "INTER", "REWARDED", "BANNER", "MREC", "REWARDED_INTER"
    std::string networkName;         // the ad network that filled the request
    std::string networkPlacement;    // the placement of that network behind the ad unit
    std::string placement;           // the label given with the show; empty before the show
    std::string creativeIdentifier;
    std::string dspName;             // demand source; empty when the ad came from no DSP
    double revenue = 0.0;            // expected revenue of the impression, US dollars
    std::string revenuePrecision;    // "exact", "estimated", "publisher_defined" or "undefined"
};

struct AdErrorInfo {
    std::int32_t code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    std::int32_t amount = 0;
};

struct AdSdkConfiguration {
    std::string countryCode;  // two letters, upper case
};

// The callbacks one ad format raises. Not every format raises every one: banners are never
// hidden, interstitials give no reward.
struct AdFormatCallbacks {
    template <class... Args>
    using List = CallbackList<Args...>;
    using AdUnit = const std::string&;

    List<AdUnit, const AdInfo&> OnAdLoaded;
    List<AdUnit, const AdErrorInfo&> OnAdLoadFailed;
    List<AdUnit, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailed;
    List<AdUnit, const AdInfo&> OnAdDisplayed;
    List<AdUnit, const AdInfo&> OnAdHidden;
    List<AdUnit, const AdInfo&> OnAdClicked;
    List<AdUnit, const AdInfo&> OnAdExpanded;
    List<AdUnit, const AdInfo&> OnAdCollapsed;
    List<AdUnit, const AdReward&, const AdInfo&> OnAdReceivedReward;
    List<AdUnit, const AdInfo&> OnAdRevenuePaid;
};

struct AdMediationCallbacks {
    CallbackList<const AdSdkConfiguration&> OnSdkInitialized;
    AdFormatCallbacks Banner;
    AdFormatCallbacks MRec;
    AdFormatCallbacks Interstitial;
    AdFormatCallbacks Rewarded;
    AdFormatCallbacks RewardedInterstitial;
};

class AdMediationSdk {
public:
    // The mediation platform's name, as ad revenue reports give it.
    static constexpr std::string_view PlatformName = "Local Ad Mediation";
    // Error codes of the callbacks' error information.
    static constexpr std::int32_t ErrorUnspecified = -1;
    static constexpr std::int32_t ErrorNoFill = 204;
    static constexpr std::int32_t ErrorFullscreenAdAlreadyShowing = -23;
    static constexpr std::int32_t ErrorFullscreenAdNotReady = -24;

    virtual ~AdMediationSdk() = default;

    static AdMediationSdk& Shared();
    static void Install(std::unique_ptr<AdMediationSdk> sdk);

    AdMediationCallbacks& Callbacks() { return callbacks_; }

    // The account key; a secret, never logged.
    virtual void SetSdkKey(std::string_view sdkKey) = 0;
    // Starts the SDK; OnSdkInitialized follows later, once. `adUnitIds` may be empty.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetIsAgeRestrictedUser(bool ageRestricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& advertisingIds) = 0;
    virtual void SetMuted(bool muted) = 0;
    // Opens the SDK's own screen that lists its networks and their state.
    virtual void ShowMediationDebugger() = 0;
    // The country the SDK serves ads for; empty until initialised.
    virtual std::string CountryCode() const = 0;

    // Loads one ad for the unit; the answer is OnAdLoaded or OnAdLoadFailed of the format.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    // Shows the loaded ad, labelled with `placement`; `customData` travels with the impression.
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                  const std::string& customData) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;

private:
    AdMediationCallbacks callbacks_;
};

}  // namespace Platform::Sdk

// The ad-mediation SDK on this machine: a local test network. It initialises after a short delay,
// fills loads after a latency with a configurable fill rate and revenue, shows full-screen ads as
// a layer of the game's own window (the app paused behind it, as a phone's ad activity pauses it),
// grants the reward of a rewarded ad watched to its end, and reports each paid impression. All of
// its time is the engine's unscaled time, so tests drive it on the virtual clock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/sdk/ad_fullscreen_layer.h"
#include "platform/sdk/ad_mediation_sdk.h"
#include "platform/sdk/completion.h"

namespace Platform::Sdk {

// Read at each initialisation, load and show, so a test may change them between two calls.
struct LocalAdNetworkSettings {
    double initializationSeconds = 0.5;
    double loadLatencySeconds = 1.0;
    double fillRate = 1.0;                                  // share of loads filled, 0 to 1
    double revenue = 0.004;                                 // expected revenue of one impression, USD
    std::int32_t noFillErrorCode = AdMediationSdk::ErrorNoFill;
    double interstitialCloseSeconds = 5.0;                  // until an interstitial may be closed
    double rewardedWatchSeconds = 15.0;                     // watched this long, a rewarded ad pays
    std::string rewardLabel = "Coins";
    std::int32_t rewardAmount = 15;
    std::string countryCode = "US";
    std::uint32_t seed = 2026;                              // of the fill draws
};

// The privacy and test flags as the game last set them, for tests and the debugger.
struct LocalAdNetworkFlags {
    std::optional<bool> hasUserConsent;
    std::optional<bool> ageRestrictedUser;
    std::optional<bool> doNotSell;
    std::vector<std::string> testDeviceAdvertisingIds;
    bool muted = false;
    int mediationDebuggerOpenings = 0;
};

class LocalAdNetwork final : public AdMediationSdk {
public:
    static constexpr std::string_view NetworkName = "Local Test Network";

    explicit LocalAdNetwork(LocalAdNetworkSettings settings = {});
    ~LocalAdNetwork() override;

    LocalAdNetworkSettings& Settings() { return settings_; }
    const LocalAdNetworkFlags& Flags() const { return flags_; }
    // The layer of the ad on screen, or nullptr.
    AdFullscreenLayer* ShownLayer() const { return shown_ ? shown_->layer.Get() : nullptr; }
    // What the player's close does (also before the close button shows, as the back key does);
    // false when no ad is on screen. A rewarded ad closed early earns nothing.
    bool CloseShownAd();

    void SetSdkKey(std::string_view sdkKey) override;
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
    bool IsInitialized() const override { return initialized_; }
    void SetHasUserConsent(bool hasUserConsent) override { flags_.hasUserConsent = hasUserConsent; }
    bool HasUserConsent() const override { return flags_.hasUserConsent.value_or(false); }
    void SetIsAgeRestrictedUser(bool ageRestricted) override { flags_.ageRestrictedUser = ageRestricted; }
    void SetDoNotSell(bool doNotSell) override { flags_.doNotSell = doNotSell; }
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& advertisingIds) override;
    void SetMuted(bool muted) override { flags_.muted = muted; }
    void ShowMediationDebugger() override;
    std::string CountryCode() const override { return initialized_ ? settings_.countryCode : std::string(); }

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;

private:
    enum class Kind { Interstitial, Rewarded };
    enum class State { Idle, Loading, Ready };
    struct Unit {
        State state = State::Idle;
        AdInfo ad;
    };
    struct Shown {
        Kind kind;
        std::string adUnitId;
        AdInfo ad;
        bool rewardEarned = false;
        Ref<AdFullscreenLayer> layer;
    };

    AdFormatCallbacks& CallbacksOf(Kind kind);
    void Load(Kind kind, const std::string& adUnitId);
    void FinishLoad(Kind kind, const std::string& adUnitId);
    bool IsReady(Kind kind, const std::string& adUnitId) const;
    void Show(Kind kind, const std::string& adUnitId, const std::string& placement);
    void OpenLayer(Kind kind);
    void OnCountdownEnded();
    AdInfo MakeAd(Kind kind, const std::string& adUnitId);
    void FailLoad(Kind kind, const std::string& adUnitId, std::int32_t code, std::string message);
    void FailShow(Kind kind, const std::string& adUnitId, std::int32_t code, std::string message);
    // Runs `action` after `seconds` of unscaled engine time, unless this network is gone by then.
    void After(double seconds, std::function<void()> action);

    LocalAdNetworkSettings settings_;
    LocalAdNetworkFlags flags_;
    bool hasKey_ = false;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::pair<Kind, std::string>, Unit> units_;
    std::optional<Shown> shown_;
    std::mt19937 fillDraws_;
    std::uint64_t creativeCount_ = 0;
    CompletionOwner owner_;
};

}  // namespace Platform::Sdk

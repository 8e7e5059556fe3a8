/*
 * Translates between the engine interface and the ad-mediation SDK. StartEngine checks and stores
 * its input, subscribes to the SDK and then initialises it; the SDK's report applies options,
 * customizers and consent before the engine declares itself ready. From then on, load and show
 * calls first ask the SDK whether the placement has an ad, and SDK callbacks are raised again as
 * engine events. One set of placement identifiers, shared by both kinds of ad, records which are
 * loaded again after a close. The callbacks are held by the SDK object, so a liveness token guards
 * each of them.
 */
#include "ads/mediation/mediation_ad_engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Tandrel::Advertise::Mediation {

namespace {

using Platform::Sdk::AdErrorInfo;
using Platform::Sdk::AdInfo;
using Platform::Sdk::AdReward;
using Platform::Sdk::AdSdkConfiguration;
using AdUnit = const std::string&;

std::string ErrorText(const AdErrorInfo& error) { return fmt::format("Error: {0}", error.code); }

// Gives null when there are no options, when the key is absent, or when the value has another
// type, since the pointer form of `any_cast` does not throw. The pointer leads into `options` and
// is valid only while that map keeps the entry.
template <class T>
const T* OptionValue(const std::optional<AdOptions>& options, std::string_view key) {
    if (!options) return nullptr;
    const auto found = options->find(std::string(key));
    return found == options->end() ? nullptr : std::any_cast<T>(&found->second);
}

// An absent key passes, as every option may be left out. The type must match exactly: an int 1
// given for a bool throws, because `std::any` does not convert.
template <class T>
void RequireType(const AdOptions& options, std::string_view key) {
    const auto found = options.find(std::string(key));
    if (found != options.end() && found->second.type() != typeid(T)) {
        throw std::invalid_argument(fmt::format("The ad option \"{}\" takes a value of another type", key));
    }
}

}  // namespace

MediationAdEngine::MediationAdEngine(std::string_view sdkKey, Customizers customizers,
                                     Platform::Sdk::AdMediationSdk& sdk)
    : _sdk(sdk) {
    _sdk.SetSdkKey(sdkKey);
    for (auto& customizer : customizers) {
        // Null customizers are dropped here, so the loops below can call each entry without a
        // test.
        if (customizer) _customizers.push_back(std::move(customizer));
    }
}

void MediationAdEngine::StartEngine(Consent consent, const std::optional<AdOptions>& options,
                                    std::function<void(bool ready)> onReady) {
    // All checks come before the first change of state, so a wrong type throws with nothing
    // stored, subscribed or started.
    if (options) {
        RequireType<bool>(*options, OptionTagForUnderAgeOfConsent);
        RequireType<bool>(*options, OptionTagForCCPADoNotSell);
        RequireType<std::vector<std::string>>(*options, OptionTestDeviceIDs);
        RequireType<bool>(*options, OptionApplicationMute);
        RequireType<bool>(*options, OptionShowMediationDebugger);
    }
    _consent = consent;
    _options = options;
    _startCompletion = std::move(onReady);
    // Subscribing comes first, so that the SDK's report is not missed even if it arrives during
    // the call below.
    SubscribeToSdk();
    _sdk.InitializeSdk({});
}

void MediationAdEngine::SubscribeToSdk() {
    // A second start would otherwise add every handler again, and each SDK callback would raise
    // its event twice.
    if (_subscribed) return;
    _subscribed = true;
    // Every callback runs only while the engine is alive.
    const auto guard = [alive = std::weak_ptr<const bool>(_alive)](auto callback) {
        // The wrapper takes any arguments, so one guard fits events of different signatures. The
        // handlers capture `this`, and the token must be tested before they run.
        return [alive, callback](const auto&... args) {
            if (!alive.expired()) callback(args...);
        };
    };
    auto& callbacks = _sdk.Callbacks();
    callbacks.OnSdkInitialized.Subscribe(guard([this](const AdSdkConfiguration&) { OnSdkInitialized(); }));

    auto& banner = callbacks.Banner;
    banner.OnAdLoaded.Subscribe(guard([this](AdUnit, const AdInfo&) { _events.OnBannerAdLoaded.Invoke(); }));
    banner.OnAdLoadFailed.Subscribe(guard([this](AdUnit, const AdErrorInfo& error) {
        _events.OnBannerAdFailedToLoad.Invoke(ErrorText(error));
    }));
    // For a banner a click counts as opening; the full-screen kinds use the SDK's displayed
    // callback instead.
    banner.OnAdClicked.Subscribe(guard([this](AdUnit, const AdInfo&) { _events.OnBannerAdOpening.Invoke(); }));

    auto& interstitial = callbacks.Interstitial;
    interstitial.OnAdLoaded.Subscribe(
        guard([this](AdUnit, const AdInfo&) { _events.OnInterstitialAdLoaded.Invoke(); }));
    interstitial.OnAdLoadFailed.Subscribe(guard([this](AdUnit, const AdErrorInfo& error) {
        _events.OnInterstitialAdFailedToLoad.Invoke(ErrorText(error));
    }));
    interstitial.OnAdDisplayed.Subscribe(
        guard([this](AdUnit, const AdInfo&) { _events.OnInterstitialAdOpening.Invoke(); }));
    interstitial.OnAdHidden.Subscribe(
        guard([this](AdUnit adUnit, const AdInfo&) { OnAdHidden(Kind::Interstitial, adUnit); }));

    auto& rewarded = callbacks.Rewarded;
    rewarded.OnAdLoaded.Subscribe(guard([this](AdUnit, const AdInfo&) { _events.OnRewardedAdLoaded.Invoke(); }));
    rewarded.OnAdLoadFailed.Subscribe(guard([this](AdUnit, const AdErrorInfo& error) {
        _events.OnRewardedAdFailedToLoad.Invoke(ErrorText(error));
    }));
    rewarded.OnAdDisplayFailed.Subscribe(guard([this](AdUnit, const AdErrorInfo& error, const AdInfo&) {
        _events.OnRewardedAdFailedToShow.Invoke(ErrorText(error));
    }));
    rewarded.OnAdDisplayed.Subscribe(
        guard([this](AdUnit, const AdInfo&) { _events.OnRewardedAdOpening.Invoke(); }));
    rewarded.OnAdReceivedReward.Subscribe(guard([this](AdUnit, const AdReward& reward, const AdInfo&) {
        _events.OnRewardedAdUserRewarded.Invoke(Reward(static_cast<double>(reward.amount), reward.label));
    }));
    rewarded.OnAdHidden.Subscribe(guard([this](AdUnit adUnit, const AdInfo&) { OnAdHidden(Kind::Rewarded, adUnit); }));
}

void MediationAdEngine::OnSdkInitialized() {
    ApplyGlobalOptions();
    // Two loops, so that every network is initialised before the first customizer receives
    // options.
    for (const auto& customizer : _customizers) customizer->InitializeNetwork();
    for (const auto& customizer : _customizers) customizer->HandleOptions(_options);
    // `_consent` may be newer than the value given to StartEngine, because RefreshConsent
    // overwrites it while the SDK is still starting.
    RefreshConsent(_consent);
    // The flag must be set before the completion runs: the facade lets requests made inside it
    // through only if IsEngineAvailable is already true.
    _engineReady = true;
    if (_startCompletion) _startCompletion(true);
}

void MediationAdEngine::ApplyGlobalOptions() {
    // A null pointer means the option was not given, and the SDK keeps its own setting; an
    // explicit false is passed on.
    if (const bool* underAge = OptionValue<bool>(_options, OptionTagForUnderAgeOfConsent)) {
        _sdk.SetIsAgeRestrictedUser(*underAge);
    }
    if (const bool* doNotSell = OptionValue<bool>(_options, OptionTagForCCPADoNotSell)) _sdk.SetDoNotSell(*doNotSell);
    if (const auto* devices = OptionValue<std::vector<std::string>>(_options, OptionTestDeviceIDs)) {
        _sdk.SetTestDeviceAdvertisingIdentifiers(*devices);
    }
    if (const bool* mute = OptionValue<bool>(_options, OptionApplicationMute)) _sdk.SetMuted(*mute);
    // Unlike the settings above, this option triggers an action, so false is treated like an
    // absent key.
    if (const bool* debugger = OptionValue<bool>(_options, OptionShowMediationDebugger); debugger && *debugger) {
        _sdk.ShowMediationDebugger();
    }
}

bool MediationAdEngine::IsEngineAvailable(PlacementType /*type*/) const { return _engineReady; }

void MediationAdEngine::RefreshConsent(Consent consent) {
    _consent = consent;
    // Unknown matches neither line and leaves the SDK's consent as it was, yet the customizers are
    // still told of it.
    if (consent == Consent::Disagree) _sdk.SetHasUserConsent(false);
    if (consent == Consent::Agree) _sdk.SetHasUserConsent(true);
    for (const auto& customizer : _customizers) customizer->RefreshConsent(consent);
}

void MediationAdEngine::RequestInterstitial(const std::string& placementID, bool autocache,
                                            const std::vector<std::string>& /*keywords*/) {
    Request(Kind::Interstitial, placementID, autocache);
}

void MediationAdEngine::RequestRewardedAd(const std::string& placementID, bool autocache,
                                          const std::vector<std::string>& /*keywords*/) {
    Request(Kind::Rewarded, placementID, autocache);
}

void MediationAdEngine::Request(Kind kind, const std::string& placementID, bool autocache) {
    // The mark is updated before the readiness test, so a repeated call can switch reloading on or
    // off even while an ad is already loaded.
    if (autocache) {
        _autocachedPlacementIDs.insert(placementID);
    } else {
        _autocachedPlacementIDs.erase(placementID);
    }
    if (IsReady(kind, placementID)) return;
    // Customizers are called only when a load really follows, just before it, so what they set can
    // apply to that load.
    for (const auto& customizer : _customizers) customizer->CustomizeRequest(placementID);
    if (kind == Kind::Interstitial) {
        _sdk.LoadInterstitial(placementID);
    } else {
        _sdk.LoadRewardedAd(placementID);
    }
}

bool MediationAdEngine::IsReady(Kind kind, const std::string& placementID) const {
    return kind == Kind::Interstitial ? _sdk.IsInterstitialReady(placementID) : _sdk.IsRewardedAdReady(placementID);
}

void MediationAdEngine::OnAdHidden(Kind kind, const std::string& placementID) {
    // The set is read after the event, so a subscriber's own request decides the reload.
    if (kind == Kind::Interstitial) {
        _events.OnInterstitialAdClosed.Invoke();
        // A subscriber that requested this placement with `autocache` false during the event has
        // removed it from the set, and nothing is reloaded. Passing true here keeps the mark, so
        // the cycle goes on after the next close.
        if (_autocachedPlacementIDs.contains(placementID)) RequestInterstitial(placementID, true, {});
    } else {
        _events.OnRewardedAdClosed.Invoke();
        if (_autocachedPlacementIDs.contains(placementID)) RequestRewardedAd(placementID, true, {});
    }
}

void MediationAdEngine::ShowInterstitial(const std::string& placementID, const std::string& placementName) {
    // Without a loaded ad the call ends here, and no event tells the caller.
    if (IsReady(Kind::Interstitial, placementID)) _sdk.ShowInterstitial(placementID, placementName, {});
}

void MediationAdEngine::ClearInterstitial(const std::string& /*placementID*/) {}

bool MediationAdEngine::IsRewardedAdReady(const std::string& placementID) const {
    return IsReady(Kind::Rewarded, placementID);
}

void MediationAdEngine::ShowRewardedAd(const std::string& placementID, const std::string& placementName) {
    // When nothing is ready the SDK is not called, so OnRewardedAdFailedToShow is not raised
    // either; callers learn of it beforehand through IsRewardedAdReady.
    if (IsReady(Kind::Rewarded, placementID)) _sdk.ShowRewardedAd(placementID, placementName, {});
}

bool MediationAdEngine::IsInterstitialReady(const std::string& placementID) const {
    return IsReady(Kind::Interstitial, placementID);
}

void MediationAdEngine::ClearRewardedAd(const std::string& /*placementID*/) {}

}  // namespace Tandrel::Advertise::Mediation

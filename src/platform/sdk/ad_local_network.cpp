/*
 * Plays the part of an ad network inside the process, with made-up ads, delays and fill results
 * taken from its settings. An ad unit goes from Idle through Loading to Ready, and showing its ad
 * resets it, so each ad needs a load of its own. Interstitial and rewarded ads share this path and
 * differ in callbacks, texts, countdown and the reward. The one ad on screen lives in shown_, from
 * Show until CloseShownAd. Delayed work and layer callbacks hold a weak token of this object and
 * do nothing once it has expired.
 */
#include "platform/sdk/ad_local_network.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/core/engine.h"
#include "platform/sequences/routine_scheduler.h"
#include "platform/sdk/sdk_slot.h"

namespace Platform::Sdk {

namespace {

constexpr std::string_view LogTag = "[Ad mediation]";

// The parameters are taken by value because the coroutine outlives the call that started it. The
// owner is checked after the wait, since it may go away in the meantime and the action uses it.
Routine RunAfter(std::weak_ptr<const void> owner, double seconds, std::function<void()> action) {
    co_await WaitForSecondsRealtime(seconds);
    if (!owner.expired()) action();
}

}  // namespace

AdMediationSdk& AdMediationSdk::Shared() {
    return SdkSlot<AdMediationSdk>::Get([] { return std::make_unique<LocalAdNetwork>(); });
}

void AdMediationSdk::Install(std::unique_ptr<AdMediationSdk> sdk) { SdkSlot<AdMediationSdk>::Install(std::move(sdk)); }

// The seed is read from settings_ because the parameter has been moved from, so settings_ must be
// declared before fillDraws_. One seed repeats the same sequence of fills and no-fills.
LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings settings)
    : settings_(std::move(settings)), fillDraws_(settings_.seed) {}

// Takes the layer down directly rather than through CloseShownAd, so subscribers get no OnAdHidden
// from a network being destroyed.
LocalAdNetwork::~LocalAdNetwork() {
    if (shown_) {
        if (AdFullscreenLayer* layer = shown_->layer.Get()) layer->Close();
    }
}

void LocalAdNetwork::SetSdkKey(std::string_view sdkKey) { hasKey_ = !sdkKey.empty(); }

void LocalAdNetwork::InitializeSdk(const std::vector<std::string>& /*adUnitIds*/) {
    if (initialized_ || initializing_) return;
    if (!hasKey_) {
        Log::Error(fmt::format("{} No SDK key is set: the SDK does not start", LogTag));
        return;
    }
    // Set before After, which runs the action at once when there is no engine; set later, it would
    // stay true for good.
    initializing_ = true;
    After(settings_.initializationSeconds, [this] {
        initializing_ = false;
        // Already true when subscribers are told, so they can load ads from inside the callback.
        initialized_ = true;
        Callbacks().OnSdkInitialized.Invoke(AdSdkConfiguration{settings_.countryCode});
    });
}

void LocalAdNetwork::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& advertisingIds) {
    flags_.testDeviceAdvertisingIds = advertisingIds;
}

void LocalAdNetwork::ShowMediationDebugger() {
    ++flags_.mediationDebuggerOpenings;
    const auto ready = std::count_if(units_.begin(), units_.end(),
                                     [](const auto& entry) { return entry.second.state == State::Ready; });
    Log::Info(fmt::format("{} Mediation debugger: network \"{}\", {}, {} ad unit(s) known, {} ready, consent {}",
                          LogTag, NetworkName, initialized_ ? "initialized" : "not initialized", units_.size(),
                          ready, flags_.hasUserConsent ? (*flags_.hasUserConsent ? "given" : "refused") : "unset"));
}

void LocalAdNetwork::LoadInterstitial(const std::string& adUnitId) { Load(Kind::Interstitial, adUnitId); }

bool LocalAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    return IsReady(Kind::Interstitial, adUnitId);
}

void LocalAdNetwork::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                      const std::string& /*customData*/) {
    Show(Kind::Interstitial, adUnitId, placement);
}

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnitId) { Load(Kind::Rewarded, adUnitId); }

bool LocalAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(Kind::Rewarded, adUnitId); }

void LocalAdNetwork::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                    const std::string& /*customData*/) {
    Show(Kind::Rewarded, adUnitId, placement);
}

AdFormatCallbacks& LocalAdNetwork::CallbacksOf(Kind kind) {
    return kind == Kind::Interstitial ? Callbacks().Interstitial : Callbacks().Rewarded;
}

bool LocalAdNetwork::IsReady(Kind kind, const std::string& adUnitId) const {
    // Looked up with find, so asking about an unknown unit does not create one.
    const auto unit = units_.find({kind, adUnitId});
    return unit != units_.end() && unit->second.state == State::Ready;
}

void LocalAdNetwork::Load(Kind kind, const std::string& adUnitId) {
    if (!initialized_) {
        // No unit is created or changed here, so the refused request does not block a load made
        // after initialization.
        CompleteInNextFrame(owner_, [this, kind, adUnitId] {
            FailLoad(kind, adUnitId, ErrorUnspecified, "The SDK is not initialized");
        });
        return;
    }
    Unit& unit = units_[{kind, adUnitId}];
    // One request at a time per ad unit, and none while its ad waits to be shown.
    if (unit.state != State::Idle) return;
    // Must come before After: without an engine FinishLoad runs inside that call, and this line
    // would then overwrite its result.
    unit.state = State::Loading;
    After(settings_.loadLatencySeconds, [this, kind, adUnitId] { FinishLoad(kind, adUnitId); });
}

void LocalAdNetwork::FinishLoad(Kind kind, const std::string& adUnitId) {
    Unit& unit = units_[{kind, adUnitId}];
    // The draw lies in [0, 1), so a rate of 1 fills every request and 0 none; at a rate of 0.7 a
    // draw of 0.65 fills and 0.73 does not.
    const bool filled = std::uniform_real_distribution<double>(0.0, 1.0)(fillDraws_) < settings_.fillRate;
    if (!filled) {
        // Back to Idle before the failure is reported, so a subscriber can retry from inside the
        // callback.
        unit.state = State::Idle;
        FailLoad(kind, adUnitId, settings_.noFillErrorCode, "No fill");
        return;
    }
    unit.state = State::Ready;
    unit.ad = MakeAd(kind, adUnitId);
    // A copy, because a subscriber may show the ad straight from the callback, which moves unit.ad
    // away and resets the unit.
    const AdInfo ad = unit.ad;
    CallbacksOf(kind).OnAdLoaded.Invoke(adUnitId, ad);
}

AdInfo LocalAdNetwork::MakeAd(Kind kind, const std::string& adUnitId) {
    const bool interstitial = kind == Kind::Interstitial;
    AdInfo ad;
    ad.adUnitIdentifier = adUnitId;
    ad.adFormat = interstitial ? "INTER" : "REWARDED";
    ad.networkName = NetworkName;
    ad.networkPlacement = interstitial ? "local_interstitial" : "local_rewarded";
    // Both formats draw on one counter, so no two ads of this network carry the same identifier.
    ad.creativeIdentifier = fmt::format("local-creative-{}", ++creativeCount_);
    ad.revenue = settings_.revenue;
    ad.revenuePrecision = "exact";
    return ad;
}

void LocalAdNetwork::Show(Kind kind, const std::string& adUnitId, const std::string& placement) {
    // Checked before readiness: a ready unit is refused too while another ad is up, and keeps its
    // ad for later.
    if (shown_) {
        FailShow(kind, adUnitId, ErrorFullscreenAdAlreadyShowing, "Another ad is on screen");
        return;
    }
    // The layer and the pause both need an engine, so without one the ad counts as not ready and
    // the unit is left as it was.
    if (!IsReady(kind, adUnitId) || Engine::CurrentOrNull() == nullptr) {
        FailShow(kind, adUnitId, ErrorFullscreenAdNotReady, "No ad is ready to be shown");
        return;
    }
    Unit& unit = units_[{kind, adUnitId}];
    shown_ = Shown{kind, adUnitId, std::move(unit.ad), false, {}};
    shown_->ad.placement = placement;
    // The ad now belongs to shown_, and the fresh unit can load its next ad while this one is on
    // screen.
    unit = Unit{};
    OpenLayer(kind);
    Engine::Current().SendApplicationPause(true);
    // Copies: a subscriber may close the ad (and so end shown_) from inside the callback.
    const AdInfo ad = shown_->ad;
    AdFormatCallbacks& callbacks = CallbacksOf(kind);
    callbacks.OnAdDisplayed.Invoke(adUnitId, ad);
    // Sent even when a subscriber to OnAdDisplayed has just closed the ad; the copy above keeps
    // the details valid.
    callbacks.OnAdRevenuePaid.Invoke(adUnitId, ad);
}

// Requires shown_ to be set, as the layer is stored in it.
void LocalAdNetwork::OpenLayer(Kind kind) {
    const bool interstitial = kind == Kind::Interstitial;
    AdLayerContent content;
    content.format = interstitial ? u"Interstitial" : u"Rewarded video";
    content.network = Text::ToUtf16(NetworkName);
    content.countdownVerb = interstitial ? u"Close in" : u"Reward in";
    content.countdownSeconds = interstitial ? settings_.interstitialCloseSeconds : settings_.rewardedWatchSeconds;
    // The layer is a game object that this network does not own, so its callbacks test the token
    // before touching this.
    const std::weak_ptr<const void> alive = owner_.Token();
    shown_->layer = &AdFullscreenLayer::Open(
        content, [this, alive] { if (!alive.expired()) OnCountdownEnded(); },
        [this, alive] { if (!alive.expired()) CloseShownAd(); });
}

void LocalAdNetwork::OnCountdownEnded() {
    // An interstitial's countdown only unlocks closing. For a rewarded ad the flag is set before
    // the callback, so the reward is granted at most once per showing.
    if (!shown_ || shown_->kind != Kind::Rewarded || shown_->rewardEarned) return;
    shown_->rewardEarned = true;
    // Copies, since a subscriber may close the ad and so empty shown_ during the call.
    const std::string adUnitId = shown_->adUnitId;
    const AdInfo ad = shown_->ad;
    Callbacks().Rewarded.OnAdReceivedReward.Invoke(adUnitId, AdReward{settings_.rewardLabel, settings_.rewardAmount}, ad);
}

bool LocalAdNetwork::CloseShownAd() {
    if (!shown_) return false;
    Shown closed = std::move(*shown_);
    // Emptied before anything is told about the closing, so a subscriber to OnAdHidden can show
    // the next ad at once and a nested call returns false.
    shown_.reset();
    if (AdFullscreenLayer* layer = closed.layer.Get()) layer->Close();
    // The game resumes before OnAdHidden, so subscribers run in an application that is no longer
    // paused.
    if (Engine* engine = Engine::CurrentOrNull()) engine->SendApplicationPause(false);
    CallbacksOf(closed.kind).OnAdHidden.Invoke(closed.adUnitId, closed.ad);
    return true;
}

void LocalAdNetwork::FailLoad(Kind kind, const std::string& adUnitId, std::int32_t code, std::string message) {
    CallbacksOf(kind).OnAdLoadFailed.Invoke(adUnitId, AdErrorInfo{code, std::move(message)});
}

void LocalAdNetwork::FailShow(Kind kind, const std::string& adUnitId, std::int32_t code, std::string message) {
    // No ad was taken for this attempt, so only the unit's identifier is filled in.
    AdInfo ad;
    ad.adUnitIdentifier = adUnitId;
    CallbacksOf(kind).OnAdDisplayFailed.Invoke(adUnitId, AdErrorInfo{code, std::move(message)}, ad);
}

// Without an engine the delay is dropped and the action runs before this returns, so callers must
// finish their own state changes first.
void LocalAdNetwork::After(double seconds, std::function<void()> action) {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) {
        action();
        return;
    }
    engine->Routines().Start(RunAfter(owner_.Token(), seconds, std::move(action)));
}

}  // namespace Platform::Sdk

/*
 * Stands between the game and one ad engine: ad requests go down only after the engine has
 * reported a successful start, and the engine's events come back up through relays that raise them
 * again here. Initialize attaches the relays before it starts the engine, so events raised during
 * the start already reach subscribers. The start report sets the flag that IsEngineAvailable
 * reads, and the load, show and clear calls depend on that answer, while a consent change needs
 * only an engine. The destructor takes the relays back, and a liveness token covers a start report
 * that comes late.
 */
#include "ads/ads.h"

#include <utility>

namespace Tandrel::Advertise {

namespace {

// Subscribes `relay` to `event` of `engine` and answers how to take it back; the answer keeps the
// engine alive until then.
template <class Event, class Relay>
std::function<void()> Attach(const std::shared_ptr<IAdEngine>& engine, Event& event, Relay relay) {
    const auto id = event.Subscribe(std::move(relay));
    // `event` is held by reference, so it must belong to this same `engine`; holding the engine is
    // what keeps that reference valid.
    return [engine, &event, id] { event.Unsubscribe(id); };
}

}  // namespace

Ads& Ads::Instance() {
    static Ads _sharedInstance;
    return _sharedInstance;
}

Ads::Ads() = default;

// The relays capture `this`, so they must be gone before the members they raise events on are
// destroyed.
Ads::~Ads() { DetachRelays(); }

void Ads::Initialize(std::shared_ptr<IAdEngine> engine, Consent consent, const std::optional<AdOptions>& options,
                     std::function<void(bool ready)> onComplete) {
    if (!engine) return;
    RegisterEngine(std::move(engine));
    // The engine may report after this facade is gone. The weak pointer expires with `_alive`, and
    // the callback tests it before it touches a member.
    const std::weak_ptr<const bool> alive = _alive;
    _engine->StartEngine(consent, options, [this, alive, onComplete = std::move(onComplete)](bool ready) {
        if (alive.expired()) return;
        // After a report of false the gate stays shut: later ad requests are dropped, though
        // consent changes still pass.
        _initialized = ready;
        if (onComplete) onComplete(ready);
    });
}

void Ads::RegisterEngine(std::shared_ptr<IAdEngine> engine) {
    if (!engine) return;
    // This reference outlives the move of `engine` below, because moving the pointer does not move
    // the engine.
    AdEvents& events = engine->Events();
    const std::vector<std::function<void()>> detachers = {
        Attach(engine, events.OnBannerAdLoaded, [this] { OnEngineBannerAdLoaded(); }),
        Attach(engine, events.OnBannerAdFailedToLoad, [this](const std::string& e) { OnEngineBannerAdFailedToLoad(e); }),
        Attach(engine, events.OnBannerAdOpening, [this] { OnEngineBannerAdOpening(); }),
        Attach(engine, events.OnBannerAdClosed, [this] { OnEngineBannerAdClosed(); }),
        Attach(engine, events.OnBannerAdLeavingApplication, [this] { OnEngineBannerAdLeavingApplication(); }),
        Attach(engine, events.OnInterstitialAdLoaded, [this] { OnEngineInterstitialAdLoaded(); }),
        Attach(engine, events.OnInterstitialAdFailedToLoad,
               [this](const std::string& e) { OnEngineInterstitialAdFailedToLoad(e); }),
        Attach(engine, events.OnInterstitialAdOpening, [this] { OnEngineInterstitialAdOpening(); }),
        Attach(engine, events.OnInterstitialAdClosed, [this] { OnEngineInterstitialAdClosed(); }),
        Attach(engine, events.OnInterstitialAdLeavingApplication, [this] { OnEngineInterstitialAdLeavingApplication(); }),
        Attach(engine, events.OnRewardedAdLoaded, [this] { OnEngineRewardedAdLoaded(); }),
        Attach(engine, events.OnRewardedAdFailedToLoad, [this](const std::string& e) { OnEngineRewardedAdFailedToLoad(e); }),
        Attach(engine, events.OnRewardedAdFailedToShow, [this](const std::string& e) { OnEngineRewardedAdFailedToShow(e); }),
        Attach(engine, events.OnRewardedAdOpening, [this] { OnEngineRewardedAdOpening(); }),
        Attach(engine, events.OnRewardedAdUserRewarded, [this](const Reward& r) { OnEngineRewardedAdUserRewarded(r); }),
        Attach(engine, events.OnRewardedAdClosed, [this] { OnEngineRewardedAdClosed(); }),
    };
    _relayDetachers.insert(_relayDetachers.end(), detachers.begin(), detachers.end());
    _engine = std::move(engine);
}

void Ads::DetachRelays() {
    for (const auto& detach : _relayDetachers) detach();
    // Clearing also drops the engine references held by the detachers, and makes a second call
    // harmless.
    _relayDetachers.clear();
}

void Ads::RefreshConsent(Consent consent) {
    if (_engine) _engine->RefreshConsent(consent);
}

// The order matters: the null test comes first and the engine is asked last. A true answer
// therefore also proves that `_engine` is set, which is why the methods below use it without a
// test of their own.
bool Ads::IsEngineAvailable(PlacementType type) const { return _engine && _initialized && _engine->IsEngineAvailable(type); }

void Ads::RequestInterstitial(const std::string& placementID, bool autocache, const std::vector<std::string>& keywords) {
    if (IsEngineAvailable(PlacementType::Interstitial)) _engine->RequestInterstitial(placementID, autocache, keywords);
}

void Ads::ShowInterstitial(const std::string& placementID, const std::string& placementName) {
    if (IsEngineAvailable(PlacementType::Interstitial)) _engine->ShowInterstitial(placementID, placementName);
}

void Ads::ClearInterstitial(const std::string& placementID) {
    if (IsEngineAvailable(PlacementType::Interstitial)) _engine->ClearInterstitial(placementID);
}

void Ads::RequestRewardedAd(const std::string& placementID, bool autocache, const std::vector<std::string>& keywords) {
    if (IsEngineAvailable(PlacementType::RewardedAd)) _engine->RequestRewardedAd(placementID, autocache, keywords);
}

bool Ads::IsRewardedAdReady(const std::string& placementID) const {
    return IsEngineAvailable(PlacementType::RewardedAd) && _engine->IsRewardedAdReady(placementID);
}

void Ads::ShowRewardedAd(const std::string& placementID, const std::string& placementName) {
    if (IsEngineAvailable(PlacementType::RewardedAd)) _engine->ShowRewardedAd(placementID, placementName);
}

}  // namespace Tandrel::Advertise

// An ad engine whose start the test completes by hand and which records what reached it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_engine.h"

namespace AdsTest {

// Starts, consent changes, requests, shows and clears are written to `calls` as texts, while the
// two const queries return flags that a test can set and leave no entry. A start stays pending in
// `completion` until the test calls Complete.
class FakeAdEngine final : public Tandrel::Advertise::IAdEngine {
public:
    using Consent = Tandrel::Advertise::Consent;

    void StartEngine(Consent consent, const std::optional<Tandrel::Advertise::AdOptions>& /*options*/,
                     std::function<void(bool)> onReady) override {
        calls.push_back("start(" + std::to_string(static_cast<int>(consent)) + ")");
        // Runs before the completion is stored, so an event raised here reaches just the relays
        // attached before the start, and a Complete called here would not find this start's
        // callback.
        if (onStart) onStart();
        completion = std::move(onReady);
    }
    bool IsEngineAvailable(Tandrel::Advertise::PlacementType) const override { return available; }
    void RefreshConsent(Consent consent) override {
        calls.push_back("consent(" + std::to_string(static_cast<int>(consent)) + ")");
    }
    Tandrel::Advertise::AdEvents& Events() override { return events; }
    void RequestInterstitial(const std::string& id, bool autocache, const std::vector<std::string>&) override {
        // Autocache shows as ",auto" at the end; the third argument is not recorded.
        calls.push_back("requestInterstitial(" + id + (autocache ? ",auto)" : ")"));
    }
    void ShowInterstitial(const std::string& id, const std::string& name) override {
        calls.push_back("showInterstitial(" + id + "," + name + ")");
    }
    void ClearInterstitial(const std::string& id) override { calls.push_back("clearInterstitial(" + id + ")"); }
    void RequestRewardedAd(const std::string& id, bool autocache, const std::vector<std::string>&) override {
        calls.push_back("requestRewarded(" + id + (autocache ? ",auto)" : ")"));
    }
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string& id, const std::string& name) override {
        calls.push_back("showRewarded(" + id + "," + name + ")");
    }

    // Sets `available` first, so that a callback which asks the engine sees the new state. The
    // completion is kept, so a second call runs it again; before a start only the flag changes.
    void Complete(bool ready) {
        available = ready;
        if (completion) completion(ready);
    }

    std::vector<std::string> calls;
    Tandrel::Advertise::AdEvents events;
    std::function<void()> onStart;  // runs inside StartEngine, as a back end reporting at once would
    std::function<void(bool)> completion;
    bool available = false;
    bool rewardedReady = false;
};

}  // namespace AdsTest

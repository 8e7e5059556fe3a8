// An ad-mediation SDK that records every call, in order, and whose readiness and callbacks the
// test controls.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/sdk/ad_mediation_sdk.h"

namespace AdsTest {

// Writes its calls to a list owned by the test, which lets several recorders share one order.
// Nothing happens by itself: a load is only recorded, the test fills the ready sets, and
// CompleteInitialization reports the start.
class FakeAdSdk final : public Platform::Sdk::AdMediationSdk {
public:
    // Keeps a reference, so the list must outlive this object.
    explicit FakeAdSdk(std::vector<std::string>& calls) : calls_(calls) {}

    // Stored apart from the record, so handing over the key adds no entry to the expected calls.
    void SetSdkKey(std::string_view sdkKey) override { key = std::string(sdkKey); }
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override {
        // Records the number of ad units, not their names: an empty list gives initialize(0).
        Record("initialize(" + std::to_string(adUnitIds.size()) + ")");
    }
    bool IsInitialized() const override { return initialized; }
    void SetHasUserConsent(bool consent) override { Record(consent ? "consent(true)" : "consent(false)"); }
    // A fixed answer; SetHasUserConsent is recorded but does not change it.
    bool HasUserConsent() const override { return false; }
    void SetIsAgeRestrictedUser(bool value) override { Record(value ? "ageRestricted(true)" : "ageRestricted(false)"); }
    void SetDoNotSell(bool value) override { Record(value ? "doNotSell(true)" : "doNotSell(false)"); }
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override {
        std::string joined;
        // Puts a comma only between ids: "id-1" and "id-2" give "id-1,id-2".
        for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
        Record("testDevices(" + joined + ")");
    }
    void SetMuted(bool muted) override { Record(muted ? "muted(true)" : "muted(false)"); }
    void ShowMediationDebugger() override { Record("debugger"); }
    std::string CountryCode() const override { return "FR"; }

    void LoadInterstitial(const std::string& adUnitId) override { Record("loadInterstitial(" + adUnitId + ")"); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return readyInterstitials.contains(adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override {
        // Recorded whether or not the ad is ready, so a show that the engine ought to hold back
        // becomes visible in the record.
        Record("showInterstitial(" + adUnitId + "," + placement + "," + customData + ")");
        // A shown ad is used up; the test must insert it again to make it ready.
        readyInterstitials.erase(adUnitId);
    }
    void LoadRewardedAd(const std::string& adUnitId) override { Record("loadRewarded(" + adUnitId + ")"); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return readyRewarded.contains(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override {
        Record("showRewarded(" + adUnitId + "," + placement + "," + customData + ")");
        readyRewarded.erase(adUnitId);
    }

    void CompleteInitialization() {
        // Set before the callback, so that a handler asking IsInitialized gets true.
        initialized = true;
        Callbacks().OnSdkInitialized.Invoke({"FR"});
    }

    std::string key;
    bool initialized = false;
    std::set<std::string> readyInterstitials;
    std::set<std::string> readyRewarded;

private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    std::vector<std::string>& calls_;
};

}  // namespace AdsTest

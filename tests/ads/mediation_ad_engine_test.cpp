/*
 * Drives MediationAdEngine with a fake SDK and checks what reaches the SDK, the network
 * customizers and the event lists. The SDK, the customizers and the fixture's close handlers write
 * to one shared list, so a single comparison also covers the order between them. Tests of loading,
 * showing and ad callbacks begin with StartReady, while those of the start itself call StartEngine
 * and then let the SDK report. Ad callbacks are raised by hand in place of real ads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/mediation_ad_engine.h"
#include "fake_ad_sdk.h"

namespace {

using AdsTest::FakeAdSdk;
using Platform::Sdk::AdErrorInfo;
using Platform::Sdk::AdInfo;
using Platform::Sdk::AdReward;
using Tandrel::Advertise::AdOptions;
using Tandrel::Advertise::Consent;
using Tandrel::Advertise::PlacementType;
using Tandrel::Advertise::Reward;
using Tandrel::Advertise::Mediation::IMediationNetworkCustomizer;
using Tandrel::Advertise::Mediation::MediationAdEngine;
using Calls = std::vector<std::string>;

// Writes what it is asked into the same record as the SDK, so the test sees one order.
class RecordingCustomizer final : public IMediationNetworkCustomizer {
public:
    // Holds a reference to the shared record, which must outlive the customizer.
    RecordingCustomizer(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    void InitializeNetwork() override { calls_.push_back(name_ + ".initialize"); }
    void RefreshConsent(Consent consent) override {
        calls_.push_back(name_ + ".consent(" + std::to_string(static_cast<int>(consent)) + ")");
    }
    void HandleOptions(const std::optional<AdOptions>& options) override {
        // Writes how many options came in; no options and an empty set both give 0.
        calls_.push_back(name_ + ".options(" + std::to_string(options ? options->size() : 0) + ")");
    }
    void CustomizeRequest(const std::string& placementID) override { calls_.push_back(name_ + ".customize(" + placementID + ")"); }

private:
    std::string name_;
    Calls& calls_;
};

// The member order matters. `calls` comes first because the SDK and the customizers refer to it,
// and `engine` follows everything it is built from, so it is destroyed before them.
class MediationAdEngineTest : public ::testing::Test {
protected:
    MediationAdEngineTest() {
        // The closes go into the same record as the loads, which lets a test see that the event
        // comes before the reload.
        engine.Events().OnInterstitialAdClosed.Subscribe([this] { calls.push_back("event:closed"); });
        engine.Events().OnRewardedAdClosed.Subscribe([this] { calls.push_back("event:rewardedClosed"); });
    }

    // Starts the engine and lets the SDK report its start; the record then starts empty.
    void StartReady(const std::optional<AdOptions>& options = std::nullopt) {
        engine.StartEngine(Consent::Unknown, options, [this](bool ready) { completions.push_back(ready); });
        sdk.CompleteInitialization();
        // Drops what the start itself wrote, so that a test lists just what follows.
        calls.clear();
    }

    // Plays the SDK's report that an interstitial was hidden, which raises the closed event and,
    // with autocache on, a new load.
    void Hide(const std::string& adUnit) { sdk.Callbacks().Interstitial.OnAdHidden.Invoke(adUnit, AdInfo{}); }

    Calls calls;
    FakeAdSdk sdk{calls};
    std::shared_ptr<RecordingCustomizer> first = std::make_shared<RecordingCustomizer>("a", calls);
    std::shared_ptr<RecordingCustomizer> second = std::make_shared<RecordingCustomizer>("b", calls);
    // The null between the two customizers must be skipped: the expected lists hold entries of a
    // and b alone, in this order.
    MediationAdEngine engine{"development-key", {first, nullptr, second}, sdk};
    std::vector<bool> completions;
};

TEST_F(MediationAdEngineTest, HandsTheKeyToTheSdkAtConstruction) { EXPECT_EQ(sdk.key, "development-key"); }

TEST_F(MediationAdEngineTest, StartsInOrderOptionsNetworksOptionsHandlersConsentThenCompletion) {
    const AdOptions options = {
        {"showMediationDebugger", true},
        {"applicationMute", true},
        {"testDeviceIDs", std::vector<std::string>{"id-1", "id-2"}},
        {"tagForCCPADoNotSell", false},
        {"tagForUnderAgeOfConsent", true},
    };
    engine.StartEngine(Consent::Agree, options, [this](bool ready) {
        calls.push_back(std::string("completion(") + (ready ? "true" : "false") + ")");
        // Asked from inside the completion, so "available" shows that the engine counts as started
        // before the caller hears of it.
        calls.push_back(engine.IsEngineAvailable(PlacementType::Banner) ? "available" : "unavailable");
    });
    // The start only asks the SDK to initialize. Options, customizers, consent and completion wait
    // until the SDK reports back.
    EXPECT_EQ(calls, Calls{"initialize(0)"});
    EXPECT_FALSE(engine.IsEngineAvailable(PlacementType::Interstitial));
    calls.clear();

    sdk.CompleteInitialization();
    // The SDK settings come first, then both customizers are initialized before either gets the
    // options. options(5) counts the five entries above, and Agree appears as 2.
    EXPECT_EQ(calls, (Calls{"ageRestricted(true)", "doNotSell(false)", "testDevices(id-1,id-2)", "muted(true)",
                            "debugger", "a.initialize", "b.initialize", "a.options(5)", "b.options(5)",
                            "consent(true)", "a.consent(2)", "b.consent(2)", "completion(true)", "available"}));
    EXPECT_TRUE(engine.IsEngineAvailable(PlacementType::Banner));
}

TEST_F(MediationAdEngineTest, OptionsThatChangeNothingLeaveTheSdkAlone) {
    // Three cases: no options, an empty set, and a set with the debugger off and a key that leads
    // to no SDK call. Unknown consent sets no SDK flag either, so initialize(0) remains the only
    // entry.
    for (const std::optional<AdOptions>& options :
         {std::optional<AdOptions>{}, std::optional<AdOptions>{AdOptions{}},
          std::optional<AdOptions>{AdOptions{{"showMediationDebugger", false}, {"customNetworkKey", 3}}}}) {
        // Each case has its own record, SDK and engine, so that entries of one cannot reach the
        // next.
        Calls record;
        FakeAdSdk quiet{record};
        MediationAdEngine plain("key", {}, quiet);
        plain.StartEngine(Consent::Unknown, options, nullptr);
        quiet.CompleteInitialization();
        EXPECT_EQ(record, Calls{"initialize(0)"});
        EXPECT_TRUE(plain.IsEngineAvailable(PlacementType::RewardedAd));
    }
}

TEST_F(MediationAdEngineTest, AnOptionOfTheWrongTypeIsRefusedBeforeAnythingStarts) {
    // An int stands in for a bool, a single string for a list of strings, and a text for a bool.
    // std::any does not convert: "yes" is held as a const char*.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::any>>{
             {"tagForUnderAgeOfConsent", 1}, {"testDeviceIDs", std::string("id")}, {"applicationMute", "yes"}}) {
        EXPECT_THROW(engine.StartEngine(Consent::Agree, AdOptions{{key, value}}, nullptr), std::invalid_argument) << key;
    }
    // Not even initialize may be recorded, so the options have to be checked before the SDK is
    // called.
    EXPECT_TRUE(calls.empty());
}

TEST_F(MediationAdEngineTest, ConsentMapsOntoTheSdkFlagAndReachesEveryCustomizer) {
    engine.RefreshConsent(Consent::Disagree);  // before the start too
    engine.RefreshConsent(Consent::Unknown);
    engine.RefreshConsent(Consent::Agree);
    // Unknown reaches the customizers as 0 but leaves the SDK flag alone, so no plain consent
    // entry stands before a.consent(0).
    EXPECT_EQ(calls, (Calls{"consent(false)", "a.consent(1)", "b.consent(1)", "a.consent(0)", "b.consent(0)",
                            "consent(true)", "a.consent(2)", "b.consent(2)"}));
}

TEST_F(MediationAdEngineTest, TheStartAppliesTheLatestConsent) {
    engine.StartEngine(Consent::Agree, std::nullopt, nullptr);
    engine.RefreshConsent(Consent::Disagree);
    // The refresh has already written its own entries; without this they would mix with what the
    // start applies.
    calls.clear();
    sdk.CompleteInitialization();
    // Disagree, written as 1, has replaced the Agree given to StartEngine, and it is applied once.
    EXPECT_EQ(calls, (Calls{"a.initialize", "b.initialize", "a.options(0)", "b.options(0)", "consent(false)",
                            "a.consent(1)", "b.consent(1)"}));
}

TEST_F(MediationAdEngineTest, LoadsCustomizeFirstAndSkipWhatIsAlreadyReady) {
    StartReady();
    engine.RequestInterstitial("inter", false, {"ignored"});
    engine.RequestRewardedAd("rv", true, {});
    // With the ad ready, the next request must reach neither the customizers nor the SDK, so the
    // expected list has one load for "inter".
    sdk.readyInterstitials.insert("inter");
    engine.RequestInterstitial("inter", true, {});
    EXPECT_EQ(calls, (Calls{"a.customize(inter)", "b.customize(inter)", "loadInterstitial(inter)", "a.customize(rv)",
                            "b.customize(rv)", "loadRewarded(rv)"}));

    // The ready request still recorded the placement as auto-cached: its close loads again.
    calls.clear();
    // The ad must not be ready any more, or the reload after the close would be skipped.
    sdk.readyInterstitials.clear();
    Hide("inter");
    EXPECT_EQ(calls, (Calls{"event:closed", "a.customize(inter)", "b.customize(inter)", "loadInterstitial(inter)"}));
}

TEST_F(MediationAdEngineTest, ARequestWithoutAutocacheEndsTheReloadAfterClose) {
    StartReady();
    engine.RequestInterstitial("inter", true, {});
    // The latest request decides: its false replaces the autocache recorded by the one before.
    engine.RequestInterstitial("inter", false, {});
    calls.clear();
    Hide("inter");
    // "rv" was not requested in this test, so its close raises the event and loads nothing.
    sdk.Callbacks().Rewarded.OnAdHidden.Invoke("rv", AdInfo{});
    EXPECT_EQ(calls, (Calls{"event:closed", "event:rewardedClosed"}));
}

TEST_F(MediationAdEngineTest, ClearingChangesNeitherTheSdkNorTheAutocache) {
    StartReady();
    engine.RequestRewardedAd("rv", true, {});
    // The same id is cleared as both kinds of ad, and the reload after the close must survive
    // both.
    engine.ClearInterstitial("rv");
    engine.ClearRewardedAd("rv");
    calls.clear();
    sdk.Callbacks().Rewarded.OnAdHidden.Invoke("rv", AdInfo{});
    EXPECT_EQ(calls, (Calls{"event:rewardedClosed", "a.customize(rv)", "b.customize(rv)", "loadRewarded(rv)"}));
}

TEST_F(MediationAdEngineTest, ShowsOnlyWhatIsReadyWithThePlacementLabel) {
    StartReady();
    // Nothing is ready yet. The fake would record these shows if they reached it, so the expected
    // list proves that the engine held them back.
    engine.ShowInterstitial("inter", "end_of_level");
    engine.ShowRewardedAd("rv", "");
    sdk.readyInterstitials.insert("inter");
    sdk.readyRewarded.insert("rv");
    EXPECT_TRUE(engine.IsInterstitialReady("inter"));
    EXPECT_TRUE(engine.IsRewardedAdReady("rv"));
    engine.ShowInterstitial("inter", "end_of_level");
    engine.ShowRewardedAd("rv", "");
    // The fake writes ad unit, placement and custom data. The custom data is empty, hence the last
    // comma; with an empty placement as well, "rv" is followed by two.
    EXPECT_EQ(calls, (Calls{"showInterstitial(inter,end_of_level,)", "showRewarded(rv,,)"}));
}

TEST_F(MediationAdEngineTest, SdkCallbacksRaiseTheirEventsWithErrorTextsAndRewards) {
    StartReady();
    auto& events = engine.Events();
    Calls heard;
    // Makes a handler that writes its name. The inner lambda copies the name, because the
    // parameter is gone by the time the event is raised.
    const auto note = [&heard](std::string name) { return [&heard, name] { heard.push_back(name); }; };
    const auto noteError = [&heard](std::string name) {
        return [&heard, name](const std::string& error) { heard.push_back(name + ":" + error); };
    };
    events.OnBannerAdLoaded.Subscribe(note("bannerLoaded"));
    events.OnBannerAdFailedToLoad.Subscribe(noteError("bannerFailed"));
    events.OnBannerAdOpening.Subscribe(note("bannerOpening"));
    // bannerClosed, bannerLeaving and interLeaving are subscribed but not expected below, so a
    // collapsing banner and the clicks must raise none of them.
    events.OnBannerAdClosed.Subscribe(note("bannerClosed"));
    events.OnBannerAdLeavingApplication.Subscribe(note("bannerLeaving"));
    events.OnInterstitialAdLoaded.Subscribe(note("interLoaded"));
    events.OnInterstitialAdFailedToLoad.Subscribe(noteError("interFailed"));
    events.OnInterstitialAdOpening.Subscribe(note("interOpening"));
    events.OnInterstitialAdLeavingApplication.Subscribe(note("interLeaving"));
    events.OnRewardedAdLoaded.Subscribe(note("rvLoaded"));
    events.OnRewardedAdFailedToLoad.Subscribe(noteError("rvFailed"));
    events.OnRewardedAdFailedToShow.Subscribe(noteError("rvFailedToShow"));
    events.OnRewardedAdOpening.Subscribe(note("rvOpening"));
    events.OnRewardedAdUserRewarded.Subscribe([&heard](const Reward& reward) {
        // std::to_string writes a double with six decimals, so an amount of 15 becomes 15.000000.
        heard.push_back("rewarded:" + reward.Type() + ":" + std::to_string(reward.Amount()));
    });

    auto& callbacks = sdk.Callbacks();
    const AdInfo ad;
    callbacks.Banner.OnAdLoaded.Invoke("b", ad);
    // Only the code goes into the event text: -1000 gives "Error: -1000", and the message is left
    // out.
    callbacks.Banner.OnAdLoadFailed.Invoke("b", AdErrorInfo{-1000, "no network"});
    callbacks.Banner.OnAdClicked.Invoke("b", ad);
    callbacks.Banner.OnAdExpanded.Invoke("b", ad);
    callbacks.Banner.OnAdCollapsed.Invoke("b", ad);
    callbacks.Interstitial.OnAdLoaded.Invoke("i", ad);
    callbacks.Interstitial.OnAdLoadFailed.Invoke("i", AdErrorInfo{204, "No fill"});
    // No entry is expected for this failure, unlike the rewarded one below, which raises
    // rvFailedToShow.
    callbacks.Interstitial.OnAdDisplayFailed.Invoke("i", AdErrorInfo{-24, "not ready"}, ad);
    callbacks.Interstitial.OnAdDisplayed.Invoke("i", ad);
    callbacks.Interstitial.OnAdClicked.Invoke("i", ad);
    callbacks.Rewarded.OnAdLoaded.Invoke("r", ad);
    callbacks.Rewarded.OnAdLoadFailed.Invoke("r", AdErrorInfo{204, "No fill"});
    callbacks.Rewarded.OnAdDisplayFailed.Invoke("r", AdErrorInfo{-23, "showing"}, ad);
    callbacks.Rewarded.OnAdDisplayed.Invoke("r", ad);
    callbacks.Rewarded.OnAdReceivedReward.Invoke("r", AdReward{"Coins", 15}, ad);
    callbacks.Rewarded.OnAdClicked.Invoke("r", ad);

    EXPECT_EQ(heard, (Calls{"bannerLoaded", "bannerFailed:Error: -1000", "bannerOpening", "interLoaded",
                            "interFailed:Error: 204", "interOpening", "rvLoaded", "rvFailed:Error: 204",
                            "rvFailedToShow:Error: -23", "rvOpening", "rewarded:Coins:15.000000"}));
}

TEST_F(MediationAdEngineTest, AnEngineGoneBeforeItsSdkIgnoresTheSdksCallbacks) {
    Calls record;
    FakeAdSdk lasting{record};
    {
        // The inner scope ends the engine while the SDK and its callback lists live on. A handler
        // left subscribed would run on a destroyed engine.
        MediationAdEngine shortLived("key", {}, lasting);
        shortLived.StartEngine(Consent::Agree, std::nullopt, [](bool) { FAIL() << "engine is gone"; });
    }
    lasting.CompleteInitialization();
    lasting.Callbacks().Interstitial.OnAdHidden.Invoke("inter", AdInfo{});
    // Had the engine still handled the SDK's report, the Agree from the start would have added
    // consent(true).
    EXPECT_EQ(record, Calls{"initialize(0)"});
}

}  // namespace

/*
 * Tests the Ads facade against a fake engine: requests are held back until the engine reports a
 * successful start, consent passes as soon as an engine is registered, and engine events are
 * relayed to the facade's own lists. Start hands the engine over, and a test finishes the start by
 * hand with engine->Complete. The fake writes the calls it receives as texts, so comparing its
 * list checks order and arguments together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads.h"
#include "fake_ad_engine.h"

namespace {

using AdsTest::FakeAdEngine;
using Tandrel::Advertise::AdEvents;
using Tandrel::Advertise::Ads;
using Tandrel::Advertise::Consent;
using Tandrel::Advertise::PlacementType;
using Tandrel::Advertise::Reward;
using Calls = std::vector<std::string>;

class AdsFacadeTest : public ::testing::Test {
protected:
    // Initializes the facade with the fake engine; `onComplete` runs in the facade's completion.
    void Start(std::function<void(bool)> onComplete = {}) {
        ads.Initialize(engine, Consent::Agree, std::nullopt, std::move(onComplete));
    }

    // Every kind of request the facade gates, made once.
    void RequestEverything() {
        ads.RequestInterstitial("inter", true, {});
        ads.ShowInterstitial("inter", "end");
        ads.ClearInterstitial("inter");
        ads.RequestRewardedAd("rv", false, {});
        ads.ShowRewardedAd("rv", "");
    }

    Ads ads;
    // The test holds its own share of the engine, so it can still drive and inspect it after a
    // facade is gone.
    std::shared_ptr<FakeAdEngine> engine = std::make_shared<FakeAdEngine>();
};

// The texts that RequestEverything produces, in its order. The rewarded request passes false for
// autocache and so lacks ",auto"; its empty show name leaves a bare comma.
const Calls EveryRequest = {"requestInterstitial(inter,auto)", "showInterstitial(inter,end)",
                            "clearInterstitial(inter)", "requestRewarded(rv)", "showRewarded(rv,)"};

TEST_F(AdsFacadeTest, RequestsAreDroppedUntilTheEngineHasStartedThenForwarded) {
    RequestEverything();  // no engine at all
    Start();
    // The fake would now answer yes to both questions, so the two false answers below can only
    // come from the facade's own gate.
    engine->rewardedReady = true;
    engine->available = true;  // the engine could serve, but has not reported its start
    RequestEverything();
    EXPECT_FALSE(ads.IsRewardedAdReady("rv"));
    EXPECT_FALSE(ads.IsEngineAvailable(PlacementType::Interstitial));
    // Consent::Agree is written as 2. Neither round of requests has left an entry.
    EXPECT_EQ(engine->calls, Calls{"start(2)"});

    engine->Complete(true);
    // Drops the start entry, so that the list holds just the forwarded requests.
    engine->calls.clear();
    RequestEverything();
    EXPECT_EQ(engine->calls, EveryRequest);
    EXPECT_TRUE(ads.IsRewardedAdReady("rv"));
}

TEST_F(AdsFacadeTest, TheCallersCompletionSeesTheEngineReadyAndMayRequestFromInsideIt) {
    std::vector<bool> completions;
    Start([&](bool ready) {
        completions.push_back(ready);
        // This request gets through only if the facade has recorded the engine as ready before it
        // runs the caller's completion.
        ads.RequestInterstitial("inter", true, {});
    });
    // Made before the engine reports its start, so "early" must be missing from the expected
    // calls.
    ads.RequestInterstitial("early", true, {});
    engine->Complete(true);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(engine->calls, (Calls{"start(2)", "requestInterstitial(inter,auto)"}));
}

TEST_F(AdsFacadeTest, AnEngineThatFailsToStartLeavesEveryRequestDropped) {
    std::vector<bool> completions;
    Start([&](bool ready) { completions.push_back(ready); });
    engine->Complete(false);
    engine->available = true;  // whatever the engine says later, the facade recorded the failure
    engine->rewardedReady = true;
    RequestEverything();
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_FALSE(ads.IsRewardedAdReady("rv"));
    EXPECT_EQ(engine->calls, Calls{"start(2)"});
}

TEST_F(AdsFacadeTest, WithoutACompletionTheStartStillRecordsTheResult) {
    // The null completion becomes an empty std::function, which would throw if the facade called
    // it unchecked.
    ads.Initialize(engine, Consent::Unknown, std::nullopt, nullptr);
    engine->Complete(true);
    EXPECT_TRUE(ads.IsEngineAvailable(PlacementType::Banner));
}

TEST_F(AdsFacadeTest, ANullEngineStartsNothingAndLeavesTheFacadeEmpty) {
    // FAIL turns any run of this completion into a test failure.
    ads.Initialize(nullptr, Consent::Agree, std::nullopt, [](bool) { FAIL() << "nothing started"; });
    ads.RefreshConsent(Consent::Agree);
    RequestEverything();
    EXPECT_FALSE(ads.IsEngineAvailable(PlacementType::RewardedAd));
}

TEST_F(AdsFacadeTest, ConsentIsForwardedOnceAnEngineIsRegisteredStartedOrNot) {
    ads.RefreshConsent(Consent::Disagree);  // nothing registered: no effect, no failure
    Start();
    ads.RefreshConsent(Consent::Disagree);
    engine->Complete(false);
    ads.RefreshConsent(Consent::Unknown);
    // Disagree is written as 1 and Unknown as 0. The last entry shows that consent still passes
    // after a failed start.
    EXPECT_EQ(engine->calls, (Calls{"start(2)", "consent(1)", "consent(0)"}));
}

// The plain events, each with the facade list that must relay it.
const std::vector<AdEvents::Event AdEvents::*> PlainEvents = {
    &AdEvents::OnBannerAdLoaded,       &AdEvents::OnBannerAdOpening,       &AdEvents::OnBannerAdClosed,
    &AdEvents::OnBannerAdLeavingApplication, &AdEvents::OnInterstitialAdLoaded, &AdEvents::OnInterstitialAdOpening,
    &AdEvents::OnInterstitialAdClosed, &AdEvents::OnInterstitialAdLeavingApplication,
    &AdEvents::OnRewardedAdLoaded,     &AdEvents::OnRewardedAdOpening,     &AdEvents::OnRewardedAdClosed,
};
// These carry an error text and so need their own member-pointer type. Their counters follow the
// plain ones in `heard`.
const std::vector<AdEvents::ErrorEvent AdEvents::*> ErrorEvents = {
    &AdEvents::OnBannerAdFailedToLoad, &AdEvents::OnInterstitialAdFailedToLoad,
    &AdEvents::OnRewardedAdFailedToLoad, &AdEvents::OnRewardedAdFailedToShow};

TEST_F(AdsFacadeTest, EachEngineEventReachesTheFacadeListOfTheSameNameOnly) {
    Start();
    // One counter for each event: the 11 plain ones at 0 to 10, then the 4 with an error text at
    // 11 to 14.
    std::vector<int> heard(PlainEvents.size() + ErrorEvents.size(), 0);
    std::vector<std::string> errors;
    for (std::size_t i = 0; i < PlainEvents.size(); ++i) (ads.*PlainEvents[i]).Subscribe([&heard, i] { ++heard[i]; });
    for (std::size_t i = 0; i < ErrorEvents.size(); ++i) {
        (ads.*ErrorEvents[i]).Subscribe([&, i](const std::string& error) {
            ++heard[PlainEvents.size() + i];
            errors.push_back(error);
        });
    }
    for (std::size_t i = 0; i < PlainEvents.size(); ++i) {
        (engine->events.*PlainEvents[i]).Invoke();
        EXPECT_EQ(heard[i], 1) << "plain event " << i;
        // After event i exactly i + 1 counters must stand at 1: after index 2, three of them. A
        // relay wired to a second list as well would raise the count too early.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), 1), static_cast<long>(i + 1));
    }
    for (std::size_t i = 0; i < ErrorEvents.size(); ++i) (engine->events.*ErrorEvents[i]).Invoke("Error: " + std::to_string(i));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 1), static_cast<long>(heard.size()));
    EXPECT_EQ(errors, (Calls{"Error: 0", "Error: 1", "Error: 2", "Error: 3"}));
}

TEST_F(AdsFacadeTest, EventsWithoutSubscribersAreIgnoredAndTheRewardPassesUnchanged) {
    Start();
    for (auto event : PlainEvents) (engine->events.*event).Invoke();
    for (auto event : ErrorEvents) (engine->events.*event).Invoke("Error: 204");
    // Raised while nobody listens to rewards, so it must not turn up later: the expected list
    // holds the Gems reward alone.
    engine->events.OnRewardedAdUserRewarded.Invoke(Reward(15.0, "Coins"));

    std::vector<std::pair<std::string, double>> rewards;
    ads.OnRewardedAdUserRewarded.Subscribe([&](const Reward& r) { rewards.emplace_back(r.Type(), r.Amount()); });
    engine->events.OnRewardedAdUserRewarded.Invoke(Reward(2.5, "Gems"));
    EXPECT_EQ(rewards, (std::vector<std::pair<std::string, double>>{{"Gems", 2.5}}));
}

TEST_F(AdsFacadeTest, RelaysAreAttachedBeforeTheEngineStarts) {
    int loaded = 0;
    ads.OnInterstitialAdLoaded.Subscribe([&] { ++loaded; });
    // Raised from inside StartEngine, so it is counted only if the facade attached its relays
    // before that call.
    engine->onStart = [&] { engine->events.OnInterstitialAdLoaded.Invoke(); };
    Start();
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdsFacadeTest, AnUnsubscribedCallbackHearsNothingMore) {
    Start();
    int closed = 0;
    const auto id = ads.OnInterstitialAdClosed.Subscribe([&] { ++closed; });
    engine->events.OnInterstitialAdClosed.Invoke();
    ads.OnInterstitialAdClosed.Unsubscribe(id);
    engine->events.OnInterstitialAdClosed.Invoke();
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsFacadeTest, AnEngineThatOutlivesItsFacadeNoLongerReachesIt) {
    {
        // The inner scope destroys the facade, while the test's share keeps the engine and its
        // stored completion alive.
        Ads shortLived;
        shortLived.Initialize(engine, Consent::Unknown, std::nullopt, [](bool) { FAIL() << "facade is gone"; });
    }
    engine->events.OnRewardedAdClosed.Invoke();
    // The engine still holds the completion from the start and runs it here; it must no longer
    // reach the caller's callback.
    engine->Complete(true);
    EXPECT_FALSE(engine->events.OnRewardedAdClosed.HasSubscribers());
}

}  // namespace

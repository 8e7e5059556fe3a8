/*
 * Drives the static AdsHelper facade through its pacing rules, promotion fallback, consent,
 * rewarded video and revenue reporting, and compares what reaches the recording SDKs. The engine,
 * SDKs and facade come up once in the shared environment; tests reach them through World(), and
 * the fixture's constructor brings the shared state to a known start. A test sets the level count,
 * remote values or clock, calls AdsHelper or invokes an SDK callback, then reads World().calls or
 * the recorded events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads.h"
#include "ads/ads_helper.h"
#include "framework/storage/statistics_storage.h"
#include "game/data/constants.h"
#include "rules/toolkit.h"
#include "pacing_environment.h"
#include "platform/base/log.h"
#include "services/analytics/analytics.h"
#include "services/remoteconfig/defaults_remote_config.h"
#include "services/remoteconfig/remote_config.h"

namespace {

using AdsTest::World;
using Korvane::Core::Storage::StatisticsStorage;
using Korvane::Core::Storage::StatisticsStorageKey;
using Platform::Sdk::AdInfo;
using Platform::Sdk::Parameter;
using Platform::Sdk::Parameters;
using Vantle::Appendix::AdsHelper;
using Vantle::Appendix::Constants;
using Vantle::Appendix::Privacy;
using Calls = std::vector<std::string>;

const std::string Interstitial(Constants::MediationInterstitialID);
const std::string Rewarded(Constants::MediationRVFreeCoinsID);

// A promotion whose videos have the given eCPMs; it takes the first one that pays more than the
// minimum or has no eCPM, the way the cross-promotion service selects.
class FakePromotion final : public Vantle::Appendix::IInterstitialVideoPromotion {
public:
    bool VideoAvailable() const override { return available; }
    // Logs the minimum before looking at the videos, so minimums shows that the promotion was
    // asked even when it takes nothing. With a minimum of 4, an eCPM of 3 or 4 is passed over, 5
    // is taken as higher, and 0 is taken because zero or less stands for no eCPM.
    bool TakeVideo(float minimumEcpm) override {
        minimums.push_back(minimumEcpm);
        for (const float ecpm : ecpms) {
            if (ecpm > minimumEcpm || ecpm <= 0) {
                taken = ecpm;
                return true;
            }
        }
        return false;
    }
    // Without a screen nothing is recorded and the answer is false, which makes AdsHelper fall
    // back to the interstitial.
    bool ShowTakenVideo() override {
        if (hasScreen) shown.push_back(taken);
        return hasScreen;
    }

    bool available = true;
    bool hasScreen = true;
    std::vector<float> ecpms;
    std::vector<float> minimums;
    std::vector<float> shown;
    float taken = -1;
};

class AdsHelperTest : public ::testing::Test {
protected:
    // The recorders and ready sets outlive each test, so they are emptied here; startupCalls is
    // left alone because the start-up happens only once. The stored consent is not reset either.
    AdsHelperTest() {
        World().calls.clear();
        World().sdk->readyInterstitials.clear();
        World().sdk->readyRewarded.clear();
        World().analytics->events.clear();
        World().attribution->revenues.clear();
        World().attribution->events.clear();
        Korvane::Services::RemoteConfig::SetDefaultsRemoteConfig(Vantle::Appendix::DefaultsRemoteConfig());
        SetCountGame(0);
        AdsHelper::SetInterstitialVideoPromotion(nullptr);
        // The aggressive-mode test counts its seconds from this call, and a promotion asked with
        // no ad loaded gets a minimum of 0.
        AdsHelper::OnInterstitialAdClosed();  // the last ad closed now, no eCPM known
    }
    ~AdsHelperTest() override { AdsHelper::SetInterstitialVideoPromotion(nullptr); }

    static void SetCountGame(std::int32_t levels) { StatisticsStorage::Instance()->SetInt(StatisticsStorageKey::CountGame, levels); }

    // Replaces one built-in remote value, keeping the earlier replacements (the SDK is not up,
    // so the defaults answer).
    void SetRemote(std::string_view key, Platform::Sdk::ConfigDefault value) {
        // A key that is not among the built-in defaults matches nothing, and the table stays as it
        // was.
        for (auto& [name, entry] : remote) {
            if (name == key) entry = value;
        }
        Korvane::Services::RemoteConfig::SetDefaultsRemoteConfig(remote);
    }

    static void Advance(double seconds) { World().host->Advance(seconds); }

    // Plays the SDK finishing a load: the unit becomes ready, then the callback hands over the
    // revenue. That is the revenue of one impression and the eCPM is a thousand times as much, so
    // 0.004 gives 4 and 0.05 gives 50.
    static void LoadInterstitial(double revenue) {
        AdInfo ad;
        ad.revenue = revenue;
        World().sdk->readyInterstitials.insert(Interstitial);
        World().sdk->Callbacks().Interstitial.OnAdLoaded.Invoke(Interstitial, ad);
    }

    static const std::string ShowInterstitialCall;
    Platform::Sdk::ConfigDefaults remote = Vantle::Appendix::DefaultsRemoteConfig();
};

// Has to stay below Interstitial, which it reads: strings built at run time in one file are
// initialized in order of definition.
const std::string AdsHelperTest::ShowInterstitialCall = "showInterstitial(" + Interstitial + ",,)";

// Reads the copy kept by the environment, as the fixture has already cleared calls. Order counts:
// the completion is reported before the two load requests.
TEST_F(AdsHelperTest, StartUpAppliesTheConsentCompletesThenRequestsBothAds) {
    EXPECT_EQ(World().startupCalls, (Calls{"initialize(0)", "consent(true)", "consent(true)", "completion(true)",
                                           "loadInterstitial(" + Interstitial + ")", "loadRewarded(" + Rewarded + ")"}));
    // The aggressive clock started with the first interstitial request, not at process start.
    EXPECT_DOUBLE_EQ(World().lastSeenAtStart, World().startTime);
    EXPECT_TRUE(Tandrel::Advertise::Ads::Instance().IsEngineAvailable(Tandrel::Advertise::PlacementType::Interstitial));
    ASSERT_TRUE(Korvane::Services::Analytics::AdMediationCountryCode);
    EXPECT_EQ(Korvane::Services::Analytics::AdMediationCountryCode(), "FR");
}

// The count must be at least 3 and a multiple of the spacing. With spacing 2, the count 2 divides
// evenly but is under 3, so the first allowed is 4; with spacing 3 it is 3 itself. Spacings of 0
// and -4 act like 1.
TEST_F(AdsHelperTest, NormalModeAllowsFromTheFirstLevelEverySpacingLevels) {
    struct Case {
        std::int32_t spacing;
        std::vector<std::int32_t> allowed;  // among finished-level counts 0 to 10
    };
    for (const Case& c : {Case{2, {4, 6, 8, 10}}, Case{3, {3, 6, 9}}, Case{1, {3, 4, 5, 6, 7, 8, 9, 10}},
                          Case{0, {3, 4, 5, 6, 7, 8, 9, 10}}, Case{-4, {3, 4, 5, 6, 7, 8, 9, 10}}}) {
        SetRemote("games_between_interstitials", c.spacing);
        std::vector<std::int32_t> allowed;
        for (std::int32_t levels = 0; levels <= 10; ++levels) {
            SetCountGame(levels);
            if (AdsHelper::CanShowInterstitial()) allowed.push_back(levels);
        }
        EXPECT_EQ(allowed, c.allowed) << "spacing " << c.spacing;
    }
}

TEST_F(AdsHelperTest, NormalModeIgnoresTime) {
    SetCountGame(5);
    Advance(3600);
    EXPECT_FALSE(AdsHelper::CanShowInterstitial());
}

TEST_F(AdsHelperTest, AggressiveModeWaitsTheThresholdSinceTheLastAdFromTheFirstLevelOn) {
    SetRemote("agressive_interstitial_mode", true);
    SetCountGame(5);  // not a multiple of the spacing: aggressive mode ignores it
    // The default threshold of 30 s includes its end: 29 is refused, 29 + 1 allowed. This relies
    // on the environment's frames of 1/64 s, of which 1920 make 30 s without rounding.
    Advance(29);
    EXPECT_FALSE(AdsHelper::CanShowInterstitial());
    Advance(1);
    EXPECT_TRUE(AdsHelper::CanShowInterstitial());

    SetCountGame(2);
    Advance(1000);
    EXPECT_FALSE(AdsHelper::CanShowInterstitial());

    // A cross-promotion video that closes restarts the clock like an interstitial.
    SetCountGame(3);
    AdsHelper::MarkLastSeenAdTimestamp();
    // 29.5 s is short of 30 but past the threshold of 10 set below, so the same moment is first
    // refused and then allowed: the threshold is read again at each check.
    Advance(29.5);
    EXPECT_FALSE(AdsHelper::CanShowInterstitial());
    SetRemote("agressive_interstitial_time_threshold", std::int64_t{10});
    EXPECT_TRUE(AdsHelper::CanShowInterstitial());
}

TEST_F(AdsHelperTest, CheatInterstitialFromTheTenthLevel) {
    SetCountGame(9);
    EXPECT_FALSE(AdsHelper::CanShowCheatInterstitial());
    EXPECT_FALSE(AdsHelper::ShowCheatInterstitialIfNeeded(false));
    SetCountGame(10);
    EXPECT_TRUE(AdsHelper::CanShowCheatInterstitial());
}

// The returned bool says that the rules or the force flag let the interstitial be asked for, not
// that an ad appeared. Count 5 is odd and under 10, so both rules refuse it.
TEST_F(AdsHelperTest, ShowsAskForTheInterstitialWhenAllowedOrForcedLoadedOrNot) {
    SetCountGame(5);  // refused by the normal rule, and below the cheat level
    EXPECT_FALSE(AdsHelper::ShowInterstitialIfNeeded(false));
    EXPECT_FALSE(AdsHelper::ShowInterstitialOrCrosspromoIfNeeded(false));
    EXPECT_FALSE(AdsHelper::ShowCheatInterstitialIfNeeded(false));
    EXPECT_TRUE(World().calls.empty());

    // Forced, but nothing loaded: asked for, answered true, the SDK shows nothing.
    EXPECT_TRUE(AdsHelper::ShowInterstitialIfNeeded(true));
    EXPECT_TRUE(World().calls.empty());

    for (const auto& show : {&AdsHelper::ShowInterstitialIfNeeded, &AdsHelper::ShowInterstitialOrCrosspromoIfNeeded,
                             &AdsHelper::ShowCheatInterstitialIfNeeded}) {
        // Marked ready before each show, because a show of a unit that is not ready leaves no
        // entry in calls.
        World().sdk->readyInterstitials.insert(Interstitial);
        EXPECT_TRUE(show(true));
    }
    SetCountGame(10);  // allowed by both rules
    World().sdk->readyInterstitials.insert(Interstitial);
    EXPECT_TRUE(AdsHelper::ShowInterstitialIfNeeded(false));
    EXPECT_EQ(World().calls, Calls(4, ShowInterstitialCall));
}

// The eCPM is stored at load time and lasts through all three rounds, since none of them closes
// the ad or fails a load. Against the minimum of 4, a promotion at 3 loses, one at 5 replaces the
// interstitial, and one at 0 replaces it because it has no eCPM.
TEST_F(AdsHelperTest, TheLoadedInterstitialsEcpmDecidesWhetherAPromotionReplacesIt) {
    LoadInterstitial(0.004);
    EXPECT_NEAR(AdsHelper::LastInterstitialEcpm(), 4.0f, 1e-4f);
    struct Case {
        float promotionEcpm;
        bool replaces;
    };
    for (const Case& c : {Case{3, false}, Case{5, true}, Case{0, true}}) {
        auto promotion = std::make_shared<FakePromotion>();
        promotion->ecpms = {c.promotionEcpm};
        AdsHelper::SetInterstitialVideoPromotion(promotion);
        World().calls.clear();
        World().sdk->readyInterstitials.insert(Interstitial);
        EXPECT_TRUE(AdsHelper::ShowInterstitialOrCrosspromoIfNeeded(true));
        // at() throws if the promotion was never asked, which fails the test instead of reading
        // past the end.
        EXPECT_NEAR(promotion->minimums.at(0), 4.0f, 1e-4f);
        EXPECT_EQ(promotion->shown.size(), c.replaces ? 1u : 0u) << "eCPM " << c.promotionEcpm;
        EXPECT_EQ(World().calls, c.replaces ? Calls{} : Calls{ShowInterstitialCall}) << "eCPM " << c.promotionEcpm;
    }
}

TEST_F(AdsHelperTest, ClosedOrFailedInterstitialsLeaveNoEcpmSoEveryPromotionWins) {
    LoadInterstitial(0.05);
    World().sdk->Callbacks().Interstitial.OnAdLoadFailed.Invoke(Interstitial, {204, "No fill"});
    EXPECT_EQ(AdsHelper::LastInterstitialEcpm(), 0.0f);
    LoadInterstitial(0.05);
    // Moves the clock away from the time stamped by the constructor; without it the last-seen
    // check below would pass even if the close stamped nothing.
    Advance(12);
    World().sdk->Callbacks().Interstitial.OnAdHidden.Invoke(Interstitial, AdInfo{});
    EXPECT_EQ(AdsHelper::LastInterstitialEcpm(), 0.0f);
    EXPECT_DOUBLE_EQ(AdsHelper::LastSeenAdTimestamp(), Vantle::Appendix::Toolkit::CurrentUnixTimestamp());

    // 1e300 is a finite double, but a thousand times as much is far beyond the float range of
    // about 3.4e38, so it counts as no eCPM, like NaN and infinity.
    for (const double unusable : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
        LoadInterstitial(unusable);
        EXPECT_EQ(AdsHelper::LastInterstitialEcpm(), 0.0f) << unusable;
    }
}

// No interstitial eCPM is known, so the minimum is 0 and the video at 7 is taken; only showing it
// fails. The answer is still true, because the interstitial is asked for instead.
TEST_F(AdsHelperTest, APromotionWithoutItsScreenFallsBackToTheInterstitialWithAnError) {
    auto promotion = std::make_shared<FakePromotion>();
    promotion->ecpms = {7};
    promotion->hasScreen = false;
    AdsHelper::SetInterstitialVideoPromotion(promotion);
    World().sdk->readyInterstitials.insert(Interstitial);
    Platform::Log::Capture log;
    EXPECT_TRUE(AdsHelper::ShowInterstitialOrCrosspromoIfNeeded(true));
    EXPECT_TRUE(log.Contains(Platform::Log::Level::Error, "No video prefab found"));
    EXPECT_EQ(World().calls, Calls{ShowInterstitialCall});
}

// Availability is asked first: the empty minimums prove that TakeVideo was not called, although 7
// would have beaten a minimum of 0.
TEST_F(AdsHelperTest, NoPromotionVideoAvailableShowsTheInterstitialWithoutTakingOne) {
    auto promotion = std::make_shared<FakePromotion>();
    promotion->ecpms = {7};
    promotion->available = false;
    AdsHelper::SetInterstitialVideoPromotion(promotion);
    World().sdk->readyInterstitials.insert(Interstitial);
    EXPECT_TRUE(AdsHelper::ShowInterstitialOrCrosspromoIfNeeded(true));
    EXPECT_TRUE(promotion->minimums.empty());
    EXPECT_EQ(World().calls, Calls{ShowInterstitialCall});
}

// The Analytics refusal gives no engine call, and the three ads steps give one each. Ending on
// Agree puts back the ads choice made by the environment, which the fixture does not restore.
TEST_F(AdsHelperTest, OnlyAnAdsConsentUpdateReachesTheEngineWithTheStoredChoice) {
    Privacy::SetConsent(Privacy::ConsentType::Analytics, Privacy::Consent::Disagree, true);
    EXPECT_TRUE(World().calls.empty());
    Privacy::SetConsent(Privacy::ConsentType::Ads, Privacy::Consent::Disagree, true);
    // The passed choice is not used: the stored one is read again.
    AdsHelper::OnConsentUpdated(Privacy::ConsentType::Ads, Privacy::Consent::Agree);
    Privacy::SetConsent(Privacy::ConsentType::Ads, Privacy::Consent::Agree, true);
    EXPECT_EQ(World().calls, (Calls{"consent(false)", "consent(false)", "consent(true)"}));
}

// The first load entry comes from ShowRewardedVideo itself, right after the show and without
// waiting for the close. The second comes from RequestRewardedVideo, as a load under way does not
// hold back another request.
TEST_F(AdsHelperTest, RewardedVideoIsShownWhenReadyAndTheNextIsRequestedAtOnce) {
    EXPECT_FALSE(AdsHelper::CanShowRewardedVideo(Constants::MediationRVFreeCoinsID));
    World().sdk->readyRewarded.insert(Rewarded);
    EXPECT_TRUE(AdsHelper::CanShowRewardedVideo(Constants::MediationRVFreeCoinsID));
    AdsHelper::ShowRewardedVideo(Constants::MediationRVFreeCoinsID);
    AdsHelper::RequestRewardedVideo(Constants::MediationRVFreeCoinsID);  // a second press while loading
    EXPECT_EQ(World().calls, (Calls{"showRewarded(" + Rewarded + ",,)", "loadRewarded(" + Rewarded + ")",
                                    "loadRewarded(" + Rewarded + ")"}));
}

// A negative, NaN or infinite revenue goes to analytics as 0, while 0.004 and 0 pass as they are.
TEST_F(AdsHelperTest, EveryPaidImpressionGoesToAttributionAndToAnalyticsWithASafeValue) {
    struct Case {
        double revenue;
        double value;
    };
    const std::vector<Case> cases = {{0.004, 0.004}, {0.0, 0.0}, {-0.01, 0.0}, {std::nan(""), 0.0},
                                     {std::numeric_limits<double>::infinity(), 0.0}};
    auto& callbacks = World().sdk->Callbacks();
    // Paired with cases by index, so both lists need the same length: each of the five formats
    // carries one revenue.
    const std::vector<Platform::Sdk::AdFormatCallbacks*> formats = {
        &callbacks.Interstitial, &callbacks.Rewarded, &callbacks.Banner, &callbacks.MRec, &callbacks.RewardedInterstitial};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        AdInfo ad;
        ad.revenue = cases[i].revenue;
        ad.networkName = "Network" + std::to_string(i);
        ad.adUnitIdentifier = "unit" + std::to_string(i);
        ad.adFormat = "FORMAT" + std::to_string(i);
        ad.placement = "end";
        formats[i]->OnAdRevenuePaid.Invoke(ad.adUnitIdentifier, ad);
    }
    ASSERT_EQ(World().analytics->events.size(), cases.size());
    ASSERT_EQ(World().attribution->revenues.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& event = World().analytics->events[i];
        const std::string n = std::to_string(i);
        EXPECT_EQ(event.name, "ad_impression");
        EXPECT_EQ(event.parameters, (Parameters{{"ad_platform", std::string(Platform::Sdk::AdMediationSdk::PlatformName)},
                                                {"ad_source", "Network" + n},
                                                {"ad_unit_name", "unit" + n},
                                                {"ad_format", "FORMAT" + n},
                                                {"value", cases[i].value},
                                                {"currency", std::string("USD")}}));
        const auto& revenue = World().attribution->revenues[i];
        EXPECT_EQ(revenue.network, "Network" + n);
        EXPECT_EQ(revenue.adUnit, "unit" + n);
        EXPECT_EQ(revenue.placement, "end");
        EXPECT_EQ(revenue.currency, "USD");
        // Attribution receives the record unchanged.
        if (std::isnan(cases[i].revenue)) {
            // NaN is unequal even to itself, so it needs its own check.
            EXPECT_TRUE(std::isnan(revenue.revenue));
        } else {
            EXPECT_EQ(revenue.revenue, cases[i].revenue);
        }
    }
}

}  // namespace

/*
 * Tests where remote configuration values come from and when they change. Before the SDK is
 * available, RemoteConfig answers from the built-in defaults and checks types strictly; afterwards
 * the SDK answers, converting between types, with the defaults beneath any fetched values. The
 * usual path is to serve a document on the loopback server, call StartSdk, then move the virtual
 * clock and Resume to trigger another fetch. Network waits leave that clock standing, so only
 * explicit steps age the cache.
 */
#include "services/remoteconfig/remote_config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/remoteconfig/defaults_remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"
#include "services/services_fixture.h"
#include "support/nested_json.h"

namespace {

using Korvane::Services::AnalyticsSdkManager;
using Korvane::Services::RemoteConfig;
using Platform::Log::Level;
using Vantle::Appendix::DefaultsRemoteConfig;
using Keys = Vantle::Appendix::RemoteConfigKeys;

constexpr double Minute = 60.0;

class RemoteConfigTest : public ServicesTests::ServicesTest {
protected:
    // Covers reads made before the SDK is up. StartSdk hands the same defaults to the SDK
    // separately.
    RemoteConfigTest() { RemoteConfig::SetDefaultsRemoteConfig(DefaultsRemoteConfig()); }

    // Brings the SDK up and waits until the first fetch has been answered and activated.
    void StartSdk() {
        AnalyticsSdkManager::Instance()->Warmup(DefaultsRemoteConfig());
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(PumpUntil([] { return RemoteConfig::IsServiceAvailable(); }));
        SettleFetch();
    }

    // Waits for the fetch under way to end, then for its activation.
    void SettleFetch() {
        // Also satisfied when no fetch was started, as after a resume within the cache time.
        ASSERT_TRUE(PumpUntil([] { return Platform::Http::Transport::Shared().InFlight() == 0; }));
        // The answer is handled and activated in frames after the transfer ends. Zero-length
        // frames give it that chance without ageing the cache.
        host.StepFrame(0.0);
        host.StepFrame(0.0);
    }

    // A resume is a pause followed by its end, and it is what makes the service consider a new
    // fetch.
    void Resume() {
        host.GetEngine().SendApplicationPause(true);
        host.GetEngine().SendApplicationPause(false);
        SettleFetch();
    }
};

TEST_F(RemoteConfigTest, WithoutTheSdkTheBuiltInDefaultsAnswer) {
    EXPECT_FALSE(RemoteConfig::IsServiceAvailable());
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kLetterJokerPrice), 15);
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kFirstInterstitialLevel), 3);
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloat(Keys::kPercentRatingLevel), 0.1F);
    EXPECT_EQ(RemoteConfig::GetLong(Keys::kAgressiveInterstitialTimeThreshold), 30);
    EXPECT_TRUE(RemoteConfig::GetBoolean(Keys::kCheatInterstitialActivate));
    EXPECT_FALSE(RemoteConfig::GetBoolean(Keys::kAgreesiveInterstitialMode));
    EXPECT_EQ(RemoteConfig::GetString(Keys::kPrivacyPolicyURL), BuildSettings::PrivacyPolicyURL);
    // Reading as text works for a default of another type, here the integer 10, and an unknown key
    // gives an empty text. Neither logs a warning, unlike the typed getters in the next test.
    EXPECT_EQ(RemoteConfig::GetString(Keys::kDailyReward), "10");
    EXPECT_EQ(RemoteConfig::GetString("no_such_key"), "");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RemoteConfigTest, WithoutTheSdkAGetterOfAnotherTypeWarnsAndAnswersZero) {
    struct Case {
        std::function<bool()> answersZero;
        std::string warning;
    };
    // Types must match exactly, with no widening: a 32-bit default is not read as long, nor a
    // float as double. An unknown key is treated as a mismatch too.
    const std::vector<Case> cases = {
        {[] { return !RemoteConfig::GetBoolean(Keys::kLetterJokerPrice); }, "letter_joker_price is not bool."},
        {[] { return RemoteConfig::GetInt(Keys::kAgressiveInterstitialTimeThreshold) == 0; },
         "agressive_interstitial_time_threshold is not int."},
        {[] { return RemoteConfig::GetLong(Keys::kLetterJokerPrice) == 0; }, "letter_joker_price is not long."},
        {[] { return RemoteConfig::GetFloat(Keys::kDailyReward) == 0.0F; }, "daily_reward is not float."},
        {[] { return RemoteConfig::GetDouble(Keys::kPercentRatingLevel) == 0.0; }, "percent_rating_level is not double."},
        {[] { return RemoteConfig::GetInt("no_such_key") == 0; }, "no_such_key is not int."},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_TRUE(c.answersZero()) << c.warning;
        // Compares the full log, so each read must give exactly one entry at warning level.
        EXPECT_EQ(log.Entries(), (std::vector<Platform::Log::Entry>{{Level::Warning, c.warning}}));
    }
}

TEST_F(RemoteConfigTest, TheSdkAnswersWithTheSameDefaultsUntilAFetchIsActivated) {
    // The body cannot be parsed, so the fetch ends without values to activate and the SDK is left
    // with its defaults.
    ServeRemoteConfig("not json");
    StartSdk();
    ASSERT_TRUE(RemoteConfig::IsServiceAvailable());
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kLetterJokerPrice), 15);
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloat(Keys::kPercentRatingLevel), 0.1F);
    EXPECT_EQ(RemoteConfig::GetLong(Keys::kAgressiveInterstitialTimeThreshold), 30);
    EXPECT_TRUE(RemoteConfig::GetBoolean(Keys::kReviewsGooglePlayNativeMode));
    EXPECT_EQ(RemoteConfig::GetString(Keys::kPrivacyPolicyURL), BuildSettings::PrivacyPolicyURL);
    // The SDK converts instead of checking types: no warning for reading a number as a bool.
    log.Clear();
    EXPECT_FALSE(RemoteConfig::GetBoolean(Keys::kLetterJokerPrice));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(RemoteConfig::GetFromRemoteSettings(Keys::kDailyReward).Source(), Platform::Sdk::ValueSource::Default);
}

TEST_F(RemoteConfigTest, AnActivatedFetchReplacesTheValuesAndKeepsDefaultsForTheRest) {
    // The threshold exceeds the 32-bit range on purpose. GetLong returns 3000000000 whole, while
    // GetInt stops at 2147483647 instead of wrapping to a negative number.
    ServeRemoteConfig(R"({"letter_joker_price": 25, "percent_rating_level": 0.5, "crosspromo_enable": true,
                          "legal_privacy_policy_url": "https://example.org/p", "agressive_interstitial_time_threshold": 3000000000})");
    StartSdk();
    EXPECT_EQ(server.RequestCount(), 1U);
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kLetterJokerPrice), 25);
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloat(Keys::kPercentRatingLevel), 0.5F);
    EXPECT_TRUE(RemoteConfig::GetBoolean(Keys::kCrosspromoEnable));
    EXPECT_EQ(RemoteConfig::GetString(Keys::kPrivacyPolicyURL), "https://example.org/p");
    EXPECT_EQ(RemoteConfig::GetLong(Keys::kAgressiveInterstitialTimeThreshold), 3000000000);
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kAgressiveInterstitialTimeThreshold), 2147483647);
    // Absent from the document, so the default remains: activation overlays the defaults rather
    // than replacing the whole set.
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kDailyReward), 10);
}

TEST_F(RemoteConfigTest, AResumeWithinTheHourReusesTheFetchedValuesAndLaterAsksAgain) {
    ServeRemoteConfig(R"({"daily_reward": 20})");
    StartSdk();
    // The server's answer changes now, so still reading 20 after the first resume shows that the
    // cached values were used.
    ServeRemoteConfig(R"({"daily_reward": 30})");
    host.StepFrame(59 * Minute);
    Resume();
    EXPECT_EQ(server.RequestCount(), 1U);
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kDailyReward), 20);

    // Adds up to 61 minutes since the fetch. The first resume must not have restarted the cache
    // time, or only 2 minutes would have passed.
    host.StepFrame(2 * Minute);
    Resume();
    EXPECT_EQ(server.RequestCount(), 2U);
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kDailyReward), 30);
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsThePreviousValues) {
    ServeRemoteConfig(R"({"daily_reward": 20})");
    StartSdk();
    // Three kinds of failure: an error status with a well-formed body, valid JSON that is not an
    // object, and JSON that breaks off.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{{500, "{}"}, {200, "[1,2]"}, {200, "{"}}) {
        ServeRemoteConfig(body, status);
        // More than the cache time passes in each round, so a request really is due and the old
        // value is not simply the cache at work.
        host.StepFrame(61 * Minute);
        log.Clear();
        Resume();
        EXPECT_EQ(Platform::Sdk::RemoteConfigSdk::Shared().LastFetchStatus(), Platform::Sdk::FetchStatus::Failure) << body;
        EXPECT_EQ(RemoteConfig::GetInt(Keys::kDailyReward), 20) << body;
        // Exactly one entry per failed fetch; reading the retained value adds none.
        EXPECT_EQ(log.Entries().size(), 1U) << body;
    }
}

TEST_F(RemoteConfigTest, ADocumentNestedAsDeepAsAHostileServerLikesLeavesTheCompiledDefaults) {
    // A key followed by 100,000 "[" and as many "]": 200 KB, under the size cap.
    ServeRemoteConfig(R"({"k":)" + TestSupport::NestedArrays(100'000) + "}");
    StartSdk();
    EXPECT_EQ(Platform::Sdk::RemoteConfigSdk::Shared().LastFetchStatus(), Platform::Sdk::FetchStatus::Failure);
    // Checks each default through its text form, so a partly applied document would show up
    // whichever key it touched.
    for (const auto& [key, value] : DefaultsRemoteConfig()) {
        EXPECT_EQ(RemoteConfig::GetString(key), Platform::Sdk::ConfigDefaultText(value)) << key;
    }
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kLetterJokerPrice), 15);
    // The depth limit ends the parse early with an ordinary fetch failure, so the stack does not
    // grow with the input.
    EXPECT_EQ(log.Entries(), (std::vector<Platform::Log::Entry>{
                                 {Level::Warning, "Remote configuration fetch failed: JSON nests deeper than 32 levels"}}));
}

TEST_F(RemoteConfigTest, ValuesThatAreNotTextsNumbersOrBooleansAreLeftOut) {
    ServeRemoteConfig(R"({"daily_reward": 20, "letter_joker_price": [25], "crosspromo_enable": {"on": true},
                          "legal_privacy_policy_url": null})");
    StartSdk();
    // One unusable value does not spoil the document: its neighbours are still applied.
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kDailyReward), 20);
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kLetterJokerPrice), 15);
    EXPECT_FALSE(RemoteConfig::GetBoolean(Keys::kCrosspromoEnable));
    EXPECT_EQ(RemoteConfig::GetString(Keys::kPrivacyPolicyURL), BuildSettings::PrivacyPolicyURL);
    // The null is dropped without a warning, so there are two entries, not three. They come in
    // alphabetical key order, not in the order of the document.
    EXPECT_EQ(log.Entries(),
              (std::vector<Platform::Log::Entry>{
                  {Level::Warning, R"(Remote configuration value "crosspromo_enable" is not a text, a number or a boolean; it is ignored)"},
                  {Level::Warning, R"(Remote configuration value "letter_joker_price" is not a text, a number or a boolean; it is ignored)"}}));
}

TEST_F(RemoteConfigTest, AnUnreachableServerLeavesTheDefaults) {
    // Replaces the fixture's SDKs, so it must come before StartSdk. The port has no listener, and
    // the connection fails.
    InstallLocalSdks("http://127.0.0.1:" + std::to_string(TestSupport::ClosedLoopbackPort()) + "/remote-config.json");
    // The service must become available even though the fetch fails; otherwise this wait would
    // fail the test.
    StartSdk();
    EXPECT_EQ(Platform::Sdk::RemoteConfigSdk::Shared().LastFetchStatus(), Platform::Sdk::FetchStatus::Failure);
    EXPECT_EQ(RemoteConfig::GetInt(Keys::kLetterJokerPrice), 15);
}

TEST_F(RemoteConfigTest, NothingIsFetchedWhileTheServiceIsUnavailable) {
    ServeRemoteConfig(R"({"daily_reward": 20})");
    // StartSdk is not called, so both triggers, the direct refresh and the resume event, meet an
    // unavailable service.
    RemoteConfig::RefreshRemoteConfig(AnalyticsSdkManager::RemoteConfigFetchCacheExpiration);
    host.GetEngine().SendApplicationPause(false);
    // The condition is never true, so this runs to its frame limit and gives a stray request time
    // to reach the server.
    PumpUntil([] { return false; });
    EXPECT_EQ(server.RequestCount(), 0U);
}

TEST_F(RemoteConfigTest, TheBuiltInDefaultsAreTheFifteenKeysInOrderWithTheirTypesAndValues) {
    using Platform::Sdk::ConfigDefault;
    // The types matter as much as the values, because reads without the SDK are strict: storing
    // the threshold as a 32-bit 30 would make GetLong warn and answer 0.
    const std::pair<std::string, ConfigDefault> expected[] = {
        {"letter_joker_price", std::int32_t{15}},
        {"daily_reward", std::int32_t{10}},
        {"valid_answer_reward", std::int32_t{10}},
        {"free_coins_video_reward", std::int32_t{15}},
        {"games_between_interstitials", std::int32_t{2}},
        {"ratings_first_display", std::int32_t{8}},
        {"ratings_loop_display", std::int32_t{20}},
        {"first_interstitial_level", std::int32_t{3}},
        {"cheat_interstitial_activate", true},
        {"agressive_interstitial_mode", false},
        {"agressive_interstitial_time_threshold", std::int64_t{30}},
        {"percent_rating_level", 0.1F},
        {"reviews_googleplay_native_mode", true},
        {"crosspromo_enable", false},
        {"legal_privacy_policy_url", std::string(BuildSettings::PrivacyPolicyURL)},
    };
    const auto& defaults = DefaultsRemoteConfig();
    // Must stop the test on a mismatch, since the loop indexes both lists by the size of one.
    ASSERT_EQ(defaults.size(), std::size(expected));
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(defaults[i].first, expected[i].first);
        // Variants of different types already compare unequal; checking the index separately tells
        // a wrong type from a wrong value in the failure output.
        EXPECT_EQ(defaults[i].second.index(), expected[i].second.index()) << "the type";
        EXPECT_TRUE(defaults[i].second == expected[i].second) << "the value";
    }
}

}  // namespace

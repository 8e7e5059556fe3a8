/*
 * Checks the typed key-value storages for cookies, priorities and statistics against the raw store
 * beneath them. A call first composes the stored key from base key, key name and optional item,
 * then checks that the key's default value has the type asked for, and then reads or writes. Typed
 * writes are also saved and announced, and the tests watch this through the save count and the
 * change event. Failed calls must leave store, save count and subscribers untouched.
 */
#include "framework/storage/app_storage.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/engine_fixture.h"
#include "framework/storage/cookies_storage.h"
#include "framework/storage/priorities_storage.h"
#include "framework/storage/statistics_storage.h"
#include "framework/storage/storage_errors.h"

namespace {

using namespace Korvane::Core::Storage;

// The simplest item identifier: its text becomes the last part of a stored key.
class Version final : public IStorageIdentifier {
public:
    explicit Version(std::string text) : text_(std::move(text)) {}
    std::string Identifier() const override { return text_; }

private:
    std::string text_;
};

// Returns the message so that tables can compare it. Other exception types pass through, and a
// call that doesn't throw gives "no error", which makes the failed comparison readable.
template <typename Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no error";
}

using AppStorageTest = FrameworkTests::EngineTest;

// The parts are joined with dots: "cookies", "whatsnew" and "0.5.0" give "cookies.whatsnew.0.5.0".
// These strings name entries on players' devices, so a changed key would lose what was stored
// under the old one.
TEST_F(AppStorageTest, ComposesTheStoredKeyFromBaseKeyNameAndItem) {
    const Version v050("0.5.0");
    CookiesStorage& cookies = *CookiesStorage::Instance();
    EXPECT_EQ(cookies.GetKey(CookiesStorageKey::WhatsNew, &v050), "cookies.whatsnew.0.5.0");
    EXPECT_EQ(cookies.GetKey(CookiesStorageKey::HapticsEnabled), "cookies.haptics.enabled");
    // An item given to a key that needs none is ignored.
    EXPECT_EQ(cookies.GetKey(CookiesStorageKey::HapticsEnabled, &v050), "cookies.haptics.enabled");
    EXPECT_EQ(PrioritiesStorage::Instance()->GetKey(PrioritiesStorageKey::RewardedAdCount), "priority.rewardedAdCount");
    EXPECT_EQ(StatisticsStorage::Instance()->GetKey(StatisticsStorageKey::CountGame), "statistic.count_games");

    cookies.SetBool(CookiesStorageKey::WhatsNew, true, &v050);
    // SoundsEnabled takes no item, so this lands under the plain key "cookies.sounds.enabled".
    cookies.SetBool(CookiesStorageKey::SoundsEnabled, false, &v050);
    EXPECT_TRUE(Store().Has("cookies.whatsnew.0.5.0"));
    // Another version is another entry, so it still reads the default. The temporary identifier
    // lives until the whole expression has been evaluated.
    EXPECT_FALSE(cookies.GetBool(CookiesStorageKey::WhatsNew, std::make_unique<Version>("0.6.0").get()));
    // The fallback 9 tells a stored 0 from an absent entry; the raw reads below use it the same
    // way.
    EXPECT_EQ(Store().GetInt("cookies.sounds.enabled", 9), 0);
}

// Reading, writing, Has and Delete all refuse a per-item key without its item. If they went on,
// the items would share one entry such as "cookies.whatsnew".
TEST_F(AppStorageTest, PerItemKeysWithoutTheirItemFailAndTouchNothing) {
    CookiesStorage& cookies = *CookiesStorage::Instance();
    PrioritiesStorage& priorities = *PrioritiesStorage::Instance();
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"whatsnew", [&] { cookies.GetBool(CookiesStorageKey::WhatsNew); }},
        {"whatsnew", [&] { cookies.SetBool(CookiesStorageKey::WhatsNew, true); }},
        {"whatsnew", [&] { cookies.Has(CookiesStorageKey::WhatsNew); }},
        {"whatsnew", [&] { cookies.Delete(CookiesStorageKey::WhatsNew); }},
        {"achievement", [&] { cookies.SetBool(CookiesStorageKey::Achievement, true); }},
        {"levelDone", [&] { priorities.SetBool(PrioritiesStorageKey::LevelDone, true); }},
        {"item", [&] { priorities.GetBool(PrioritiesStorageKey::Item); }},
        {"challenge", [&] { priorities.SetBool(PrioritiesStorageKey::Challenge, true); }},
        // The item check comes before the type check.
        {"whatsnew", [&] { cookies.GetInt(CookiesStorageKey::WhatsNew); }},
    };
    int changes = 0;
    // Counts cookie changes; the priorities calls are covered by the store and save checks below.
    const auto subscription = CookiesStorage::OnStorageDidChange.Subscribe([&](const CookiesStorageKey&, const IStorageIdentifier*) { ++changes; });
    for (const auto& [name, call] : calls) {
        // Each call runs twice, once for the exception type and once for the message. The message
        // holds the bare key name, since the full key can't be composed without the item.
        EXPECT_THROW(call(), MissingArgumentError) << name;
        EXPECT_EQ(ErrorOf(call), "[Korvane Core] Key '" + name + "' need storage identifier.");
    }
    CookiesStorage::OnStorageDidChange.Unsubscribe(subscription);
    EXPECT_FALSE(Store().Has("cookies.whatsnew"));
    EXPECT_FALSE(Store().Has("priority.levelDone"));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(changes, 0);
}

// The type of a key is the type of its default value. The message names the full stored key, then
// the key's own type, then the type asked for.
TEST_F(AppStorageTest, AccessOfTheWrongTypeFailsNamingBothTypesAndWritesNothing) {
    CookiesStorage& cookies = *CookiesStorage::Instance();
    StatisticsStorage& statistics = *StatisticsStorage::Instance();
    // Consent counts as a type of its own although it is stored as an int, so GetInt on a consent
    // key is refused too. Increment is checked like a write: a float step on an integer key fails.
    const std::vector<std::pair<std::function<void()>, std::string>> rows = {
        {[&] { cookies.GetInt(CookiesStorageKey::SoundsEnabled); },
         "[Korvane Core] Default value of key 'cookies.sounds.enabled' is 'Boolean' not 'Integer'."},
        {[&] { cookies.SetInt(CookiesStorageKey::SoundsEnabled, 3); },
         "[Korvane Core] Default value of key 'cookies.sounds.enabled' is 'Boolean' not 'Integer'."},
        {[&] { statistics.Increment(StatisticsStorageKey::CountGame, 1.0f); },
         "[Korvane Core] Default value of key 'statistic.count_games' is 'Integer' not 'Float'."},
        {[&] { cookies.SetString(CookiesStorageKey::Tuto, "x"); },
         "[Korvane Core] Default value of key 'cookies.tuto' is 'Boolean' not 'String'."},
        {[&] { cookies.GetBool(CookiesStorageKey::Locale); },
         "[Korvane Core] Default value of key 'cookies.locale.v0.2.0-b5' is 'String' not 'Boolean'."},
        {[&] { cookies.GetInt(CookiesStorageKey::GDPRAdsConsent); },
         "[Korvane Core] Default value of key 'cookies.gdpr.ads.user.consent' is 'Consent' not 'Integer'."},
        {[&] { cookies.SetConsent(CookiesStorageKey::Tuto, Consent::Agree); },
         "[Korvane Core] Default value of key 'cookies.tuto' is 'Boolean' not 'Consent'."},
        {[&] { cookies.GetConsent(CookiesStorageKey::GDPRAdsConsentDate); },
         "[Korvane Core] Default value of key 'cookies.gdpr.ads.user.consent.date' is 'String' not 'Consent'."},
    };
    for (const auto& [call, message] : rows) EXPECT_EQ(ErrorOf(call), message);
    // The refused writes must not have left an entry behind.
    EXPECT_FALSE(Store().Has("cookies.sounds.enabled"));
    EXPECT_FALSE(Store().Has("cookies.tuto"));
    EXPECT_FALSE(Store().Has("statistic.count_games"));
    EXPECT_EQ(saves, 0);
}

// Pins the defaults a new player starts with. A changed default would also reach existing players
// who have no stored entry for that key.
TEST_F(AppStorageTest, AFreshInstallReadsTheDefaults) {
    CookiesStorage& cookies = *CookiesStorage::Instance();
    PrioritiesStorage& priorities = *PrioritiesStorage::Instance();
    StatisticsStorage& statistics = *StatisticsStorage::Instance();
    const Version item("any");
    for (const CookiesStorageKey* key : {&CookiesStorageKey::HapticsEnabled, &CookiesStorageKey::SoundsEnabled,
                                         &CookiesStorageKey::NotificationsEnabled}) {
        EXPECT_TRUE(cookies.GetBool(*key)) << key->Key();
    }
    // The list holds pointers so that the keys aren't copied. Achievement and WhatsNew need the
    // item passed below; the keys that need none ignore it.
    for (const CookiesStorageKey* key :
         {&CookiesStorageKey::RewardFacebook, &CookiesStorageKey::RewardTwitter, &CookiesStorageKey::RewardInstagram,
          &CookiesStorageKey::RewardYoutube, &CookiesStorageKey::RateApp, &CookiesStorageKey::ShowRateApp,
          &CookiesStorageKey::Achievement, &CookiesStorageKey::Tuto, &CookiesStorageKey::TutoHint,
          &CookiesStorageKey::PromoteHint, &CookiesStorageKey::WhatsNew}) {
        EXPECT_FALSE(cookies.GetBool(*key, &item)) << key->Key();
    }
    for (const CookiesStorageKey* key :
         {&CookiesStorageKey::Locale, &CookiesStorageKey::GDPRAdsConsentDate, &CookiesStorageKey::GDPRAnalyticsConsentDate,
          &CookiesStorageKey::SelectedItem, &CookiesStorageKey::LastDailyRewardDate, &CookiesStorageKey::LastApplicationPause}) {
        EXPECT_EQ(cookies.GetString(*key), "") << key->Key();
    }
    EXPECT_EQ(cookies.GetInt(CookiesStorageKey::CurrentScore), 0);
    EXPECT_EQ(cookies.GetConsent(CookiesStorageKey::GDPRAdsConsent), Consent::Unknown);
    EXPECT_EQ(cookies.GetConsent(CookiesStorageKey::GDPRAnalyticsConsent), Consent::Unknown);

    // Levels count from 1, while coins, scores and the ad counter start at 0.
    const std::pair<const PrioritiesStorageKey*, int> priorityInts[] = {
        {&PrioritiesStorageKey::Coin, 0}, {&PrioritiesStorageKey::Level, 1}, {&PrioritiesStorageKey::RealLevel, 1},
        {&PrioritiesStorageKey::BestScore, 0}, {&PrioritiesStorageKey::RewardedAdCount, 0}};
    for (const auto& [key, value] : priorityInts) EXPECT_EQ(priorities.GetInt(*key), value) << key->Key();
    for (const PrioritiesStorageKey* key :
         {&PrioritiesStorageKey::LevelDone, &PrioritiesStorageKey::Item, &PrioritiesStorageKey::Challenge}) {
        EXPECT_FALSE(priorities.GetBool(*key, &item)) << key->Key();
    }
    for (const StatisticsStorageKey* key :
         {&StatisticsStorageKey::BestScore, &StatisticsStorageKey::CountGame, &StatisticsStorageKey::CountChance}) {
        EXPECT_EQ(statistics.GetInt(*key), 0) << key->Key();
    }
}

// A bool is written as 0 or 1 and read back as true when the stored number is above zero, so 5 is
// true and -1 is false.
TEST_F(AppStorageTest, BoolsAreStoredIntsAndTheDefaultServesOnlyAnAbsentEntry) {
    CookiesStorage& cookies = *CookiesStorage::Instance();
    EXPECT_TRUE(cookies.GetBool(CookiesStorageKey::HapticsEnabled));
    cookies.SetBool(CookiesStorageKey::HapticsEnabled, false);
    EXPECT_FALSE(cookies.GetBool(CookiesStorageKey::HapticsEnabled));
    EXPECT_EQ(Store().GetInt("cookies.haptics.enabled", 9), 0);
    cookies.SetBool(CookiesStorageKey::Tuto, true);
    EXPECT_EQ(Store().GetInt("cookies.tuto", 9), 1);
    Store().SetInt("cookies.tuto", 5);
    EXPECT_TRUE(cookies.GetBool(CookiesStorageKey::Tuto));
    // SoundsEnabled defaults to true, so reading false here proves that the stored number was
    // used.
    Store().SetInt("cookies.sounds.enabled", -1);
    EXPECT_FALSE(cookies.GetBool(CookiesStorageKey::SoundsEnabled));
    // Deleting the entry brings the default back.
    cookies.Delete(CookiesStorageKey::SoundsEnabled);
    EXPECT_TRUE(cookies.GetBool(CookiesStorageKey::SoundsEnabled));
}

// Decrement has no lower limit of its own: 10 - 15 gives -5, and adding 7 gives 2. A caller that
// needs a floor must ask CanDecrement first.
TEST_F(AppStorageTest, CountersGoBelowZeroAndStopAtTheIntRange) {
    StatisticsStorage& statistics = *StatisticsStorage::Instance();
    const StatisticsStorageKey& count = StatisticsStorageKey::CountGame;
    statistics.SetInt(count, 10);
    // The limit is inclusive: 10 - 15 = -5 is below 0 and refused, while 10 - 10 = 0 is allowed.
    EXPECT_FALSE(statistics.CanDecrement(count, 15, 0));
    EXPECT_TRUE(statistics.CanDecrement(count, 10, 0));
    EXPECT_TRUE(statistics.IsGreaterOrEqual(count, 10));
    EXPECT_FALSE(statistics.IsGreaterOrEqual(count, 11));
    statistics.Decrement(count, 15);
    EXPECT_EQ(statistics.GetInt(count), -5);
    statistics.Increment(count, 7);
    EXPECT_EQ(statistics.GetInt(count), 2);

    // INT_MAX - 1 + 5 doesn't fit an int, so the counter stops at INT_MAX instead of overflowing.
    // The lower end does the same at INT_MIN.
    statistics.SetInt(count, INT_MAX - 1);
    statistics.Increment(count, 5);
    EXPECT_EQ(statistics.GetInt(count), INT_MAX);
    statistics.SetInt(count, INT_MIN + 1);
    statistics.Decrement(count, 5);
    EXPECT_EQ(statistics.GetInt(count), INT_MIN);
    // The count is INT_MIN here. In 32-bit arithmetic, INT_MIN - INT_MAX would wrap to 1 and seem
    // to be above the limit, so the check has to work without overflow.
    EXPECT_FALSE(statistics.CanDecrement(count, INT_MAX, 0));
}

TEST_F(AppStorageTest, StringsReadEmptyWhenAbsent) {
    CookiesStorage& cookies = *CookiesStorage::Instance();
    EXPECT_EQ(cookies.GetString(CookiesStorageKey::SelectedItem), "");
    // The read above returned the default without storing it.
    EXPECT_FALSE(cookies.Has(CookiesStorageKey::SelectedItem));
    cookies.SetString(CookiesStorageKey::SelectedItem, "hat");
    EXPECT_TRUE(cookies.Has(CookiesStorageKey::SelectedItem));
    EXPECT_EQ(cookies.GetString(CookiesStorageKey::SelectedItem), "hat");
}

// The events record the save count at the moment they arrive, so "saves=1" on the first one shows
// that the save came before the announcement.
TEST_F(AppStorageTest, EveryTypedWriteIsSavedThenAnnouncedOnce) {
    CookiesStorage& cookies = *CookiesStorage::Instance();
    StatisticsStorage& statistics = *StatisticsStorage::Instance();
    const Version v050("0.5.0");
    std::vector<std::string> events;
    const auto cookieSubscription = CookiesStorage::OnStorageDidChange.Subscribe(
        [&](const CookiesStorageKey& key, const IStorageIdentifier* item) {
            // The event passes the key name without the base key, and a null item when none was
            // given.
            events.push_back(key.Key() + (item ? "/" + item->Identifier() : "") + " saves=" + std::to_string(saves));
        });
    const auto statisticSubscription = StatisticsStorage::OnStorageDidChange.Subscribe(
        [&](const StatisticsStorageKey& key, const IStorageIdentifier*) {
            events.push_back(key.Key() + " saves=" + std::to_string(saves));
        });

    cookies.SetBool(CookiesStorageKey::Tuto, true);
    cookies.SetBool(CookiesStorageKey::WhatsNew, true, &v050);
    cookies.SetString(CookiesStorageKey::Locale, "fr");
    cookies.SetInt(CookiesStorageKey::CurrentScore, 4);
    // Increment reads and writes, yet counts as one save and one event.
    statistics.Increment(StatisticsStorageKey::CountGame, 1);
    statistics.Decrement(StatisticsStorageKey::CountGame, 1);
    // Delete and SetConsent neither save nor announce, so these eight calls give six events.
    cookies.Delete(CookiesStorageKey::Tuto);
    cookies.SetConsent(CookiesStorageKey::GDPRAdsConsent, Consent::Agree);

    const std::vector<std::string> expected = {
        "tuto saves=1", "whatsnew/0.5.0 saves=2", "locale.v0.2.0-b5 saves=3", "current.score saves=4",
        "count_games saves=5", "count_games saves=6"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(saves, 6);
    // The event is static and the handlers hold references to locals of this test, so they must
    // not stay subscribed after it ends.
    CookiesStorage::OnStorageDidChange.Unsubscribe(cookieSubscription);
    StatisticsStorage::OnStorageDidChange.Unsubscribe(statisticSubscription);
    cookies.SetBool(CookiesStorageKey::Tuto, true);
    EXPECT_EQ(events.size(), expected.size());
}

// The numbers are exact in binary, so plain equality works: 0.5 + 0.25 = 0.75, then 0.75 - 1.0 =
// -0.25.
TEST_F(AppStorageTest, FloatCountersUseFloatArithmetic) {
    // No domain declares a float key; a domain of the test's own shows the float operations.
    class Gauges final : public AppStorage<Gauges, AppStorageKey> {
    public:
        std::string BaseKey() const override { return "gauges"; }
    };
    // The key's type comes from its default, so the f suffix is what makes this a float key.
    const AppStorageKey level("level", 0.5f);
    Gauges& gauges = *Platform::GameObject::Create()->AddComponent<Gauges>();
    EXPECT_EQ(gauges.GetFloat(level), 0.5f);
    gauges.Increment(level, 0.25f);
    EXPECT_EQ(gauges.GetFloat(level), 0.75f);
    EXPECT_TRUE(gauges.CanDecrement(level, 0.75f, 0.0f));
    EXPECT_FALSE(gauges.CanDecrement(level, 1.0f, 0.0f));
    gauges.Decrement(level, 1.0f);
    EXPECT_EQ(gauges.GetFloat(level), -0.25f);
    EXPECT_TRUE(gauges.IsGreaterOrEqual(level, -0.25f));
    EXPECT_EQ(Store().GetFloat("gauges.level", 9.0f), -0.25f);
    // One save for the increment and one for the decrement; the reads and checks save nothing.
    EXPECT_EQ(saves, 2);
}

// Disagree is stored as 1. SetConsent writes to the store without saving, so a caller who needs
// the choice saved at once has to see to that.
TEST_F(AppStorageTest, ConsentsAreStoredAsTheirNumberWithoutSaving) {
    CookiesStorage& cookies = *CookiesStorage::Instance();
    EXPECT_TRUE(cookies.DefaultValueIsConsent(CookiesStorageKey::GDPRAnalyticsConsent));
    cookies.SetConsent(CookiesStorageKey::GDPRAnalyticsConsent, Consent::Disagree);
    EXPECT_EQ(Store().GetInt("cookies.gdpr.analytics.user.consent", 9), 1);
    EXPECT_EQ(cookies.GetConsent(CookiesStorageKey::GDPRAnalyticsConsent), Consent::Disagree);
    EXPECT_EQ(saves, 0);
    // A number the enumeration does not name is handed on for the caller to treat as unknown.
    Store().SetInt("cookies.gdpr.ads.user.consent", 7);
    EXPECT_EQ(static_cast<int>(cookies.GetConsent(CookiesStorageKey::GDPRAdsConsent)), 7);
}

}  // namespace

/*
 * Tests how the ads and analytics consent choices are stored, dated, read back and announced. The
 * fixture subscribes to the consent event and records what it hears, so a test can compare what
 * reached the preference store with what listeners were told. SetConsent saves the choice with the
 * current date and raises the event only when its last argument is true. Several tests bypass
 * Privacy and use the store's text keys directly, which pins the saved format as well as the
 * behaviour.
 */
#include "services/consent/privacy.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/storage/cookies_storage.h"
#include "platform/core/utc_clock.h"
#include "services/services_fixture.h"

namespace {

using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Korvane::Core::Utilities::DateTime;
using Korvane::Core::Utilities::DateTimeKind;
using Vantle::Appendix::Privacy;
using Consent = Privacy::Consent;
using ConsentType = Privacy::ConsentType;

class PrivacyTest : public ServicesTests::ServicesTest {
protected:
    // The event is static and outlives each test, while the callback captures this. The destructor
    // must unsubscribe with the id kept here, or a later SetConsent would append to a destroyed
    // vector.
    PrivacyTest() {
        subscription = Privacy::OnConsentUpdated.Subscribe(
            [this](ConsentType type, Consent consent) { notified.emplace_back(type, consent); });
    }
    ~PrivacyTest() override { Privacy::OnConsentUpdated.Unsubscribe(subscription); }

    static Platform::PreferenceStore& Store() { return Platform::PreferenceStore::Shared(); }

    // Filled in order of arrival, so comparing the whole vector checks both the order and the
    // number of notifications.
    std::vector<std::pair<ConsentType, Consent>> notified;
    Korvane::Core::Events::SubscriptionId subscription{};
};

TEST_F(PrivacyTest, AFreshInstallHasNoChoiceNoDateAndUnknownAdsConsent) {
    // An empty store reads as Unknown rather than Disagree, which keeps a player who has not
    // answered apart from one who refused.
    EXPECT_EQ(Privacy::GetConsent(ConsentType::Ads), Consent::Unknown);
    EXPECT_EQ(Privacy::GetConsent(ConsentType::Analytics), Consent::Unknown);
    EXPECT_FALSE(Privacy::GetConsentDate(ConsentType::Ads).has_value());
    EXPECT_FALSE(Privacy::GetConsentDate(ConsentType::Analytics).has_value());
    EXPECT_EQ(Privacy::GetRawAdsConsent(), Privacy::AdsConsent::Unknown);
    EXPECT_FALSE(Privacy::HasChosenConsent());
    EXPECT_EQ(Privacy::GetUserType(), Privacy::UserType::Android);
}

TEST_F(PrivacyTest, AcceptingBothStoresTheChoicesWithTodaysDateAndNotifiesAdsThenAnalytics) {
    // The clock has to be set before SetConsent, because the saved date is taken from it at the
    // moment of the call.
    Platform::UtcClock::Set(1704067200.0);  // 2024-01-01 00:00:00 UTC
    Privacy::SetConsent(ConsentType::Ads, Consent::Agree, true);
    Privacy::SetConsent(ConsentType::Analytics, Consent::Agree, true);

    EXPECT_EQ(notified, (std::vector<std::pair<ConsentType, Consent>>{{ConsentType::Ads, Consent::Agree},
                                                                        {ConsentType::Analytics, Consent::Agree}}));
    // These numbers are the saved format: Agree is 2 and, as the restart test shows, Disagree is
    // 1. Renumbering the enumeration would change the meaning of choices already stored.
    EXPECT_EQ(Store().GetInt("cookies.gdpr.ads.user.consent"), 2);
    EXPECT_EQ(Store().GetInt("cookies.gdpr.analytics.user.consent"), 2);
    // The text is a 64-bit number holding 100-nanosecond ticks since year 1, with the UTC kind
    // marked in bit 62. For 2024-01-01 the ticks are (62135596800 + 1704067200) * 10000000 =
    // 638396640000000000, and adding 2^62 = 4611686018427387904 gives the value expected here.
    EXPECT_EQ(Store().GetString("cookies.gdpr.ads.user.consent.date"), "5250082658427387904");
    const std::optional<DateTime> date = Privacy::GetConsentDate(ConsentType::Analytics);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(date->Civil().year, 2024);
    EXPECT_TRUE(Privacy::HasChosenConsent());
    EXPECT_EQ(Privacy::GetRawAdsConsent(), Privacy::AdsConsent::Agree);
}

TEST_F(PrivacyTest, RefusingStoresDisagreeAndTheAdFacadeReceivesDisagree) {
    Privacy::SetConsent(ConsentType::Ads, Consent::Disagree, true);
    Privacy::SetConsent(ConsentType::Analytics, Consent::Disagree, true);
    EXPECT_EQ(Privacy::GetConsent(ConsentType::Analytics), Consent::Disagree);
    EXPECT_EQ(Privacy::GetRawAdsConsent(), Privacy::AdsConsent::Disagree);
    EXPECT_EQ(notified.size(), 2U);
}

TEST_F(PrivacyTest, AnUnchangedChoiceRenewsTheDateAndStillNotifies) {
    Privacy::SetConsent(ConsentType::Analytics, Consent::Agree, true);
    const DateTime first = *Privacy::GetConsentDate(ConsentType::Analytics);
    // Moves the virtual clock by 90 seconds, so the second date must be exactly 900000000 ticks
    // later. A SetConsent that skipped equal values would leave the difference at 0 and only one
    // notification.
    host.StepFrame(90.0);
    Privacy::SetConsent(ConsentType::Analytics, Consent::Agree, true);
    const DateTime second = *Privacy::GetConsentDate(ConsentType::Analytics);
    EXPECT_EQ(second.Ticks() - first.Ticks(), 90 * DateTime::TicksPerSecond);
    EXPECT_EQ(notified.size(), 2U);
}

TEST_F(PrivacyTest, WithoutNotifyTheChoiceIsStoredSilently) {
    Privacy::SetConsent(ConsentType::Ads, Consent::Agree, false);
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(Privacy::GetConsent(ConsentType::Ads), Consent::Agree);
}

// The consent number itself is written without a save; the dated write right after it must make
// both durable, so a store reopened from the same file sees the choice.
TEST_F(PrivacyTest, TheChoiceSurvivesARestart) {
    const std::filesystem::path file = folder / "preferences.sqlite";
    Platform::PreferenceStore::Install(Platform::PreferenceStore::Open(file));
    Privacy::SetConsent(ConsentType::Analytics, Consent::Disagree, false);
    // Open runs before Install replaces the first store, so the choice must already be in the file
    // by then; it cannot depend on the first store being closed.
    Platform::PreferenceStore::Install(Platform::PreferenceStore::Open(file));
    EXPECT_EQ(Platform::PreferenceStore::Shared().GetInt("cookies.gdpr.analytics.user.consent"), 1);
    EXPECT_FALSE(Platform::PreferenceStore::Shared().GetString("cookies.gdpr.analytics.user.consent.date").empty());
}

TEST_F(PrivacyTest, HasChosenConsentNeedsBothChoices) {
    struct Case {
        Consent ads;
        Consent analytics;
        bool chosen;
    };
    // A refusal counts as a choice just as an agreement does; only Unknown leaves the question
    // open. Both values are written in each round, so nothing carries over from the round before.
    const std::vector<Case> cases = {{Consent::Unknown, Consent::Agree, false},
                                     {Consent::Disagree, Consent::Unknown, false},
                                     {Consent::Disagree, Consent::Agree, true},
                                     {Consent::Agree, Consent::Agree, true}};
    for (const Case& c : cases) {
        Privacy::SetConsent(ConsentType::Ads, c.ads, false);
        Privacy::SetConsent(ConsentType::Analytics, c.analytics, false);
        EXPECT_EQ(Privacy::HasChosenConsent(), c.chosen) << static_cast<int>(c.ads) << "/" << static_cast<int>(c.analytics);
    }
}

TEST_F(PrivacyTest, AStoredNumberOutsideTheEnumerationGivesTheAdFacadeUnknown) {
    // Writes past SetConsent, as damaged data might appear. The number 7 matches no consent value,
    // and the conversion must fall back to Unknown instead of passing it on.
    Store().SetInt("cookies.gdpr.ads.user.consent", 7);
    EXPECT_EQ(Privacy::GetRawAdsConsent(), Privacy::AdsConsent::Unknown);
    EXPECT_EQ(Privacy::ConvertToAdsConsent(Consent::Agree), Privacy::AdsConsent::Agree);
    EXPECT_EQ(Privacy::ConvertToAdsConsent(Consent::Disagree), Privacy::AdsConsent::Disagree);
    EXPECT_EQ(Privacy::ConvertToAdsConsent(Consent::Unknown), Privacy::AdsConsent::Unknown);
}

TEST_F(PrivacyTest, AnUnreadableDateIsNoDateWithAWarning) {
    // Three ways to fail: text that is no number, a number too large for 64 bits, and a number
    // that parses but yields no valid date.
    for (const char* text : {"yesterday", "99999999999999999999", "-1"}) {
        Store().SetString("cookies.gdpr.ads.user.consent.date", text);
        // Without clearing, the warning from the first text would satisfy the check for the other
        // two.
        log.Clear();
        EXPECT_FALSE(Privacy::GetConsentDate(ConsentType::Ads).has_value()) << text;
        EXPECT_TRUE(log.Contains(Platform::Log::Level::Warning, "An error occured during retrieval of consent date.")) << text;
    }
}

TEST_F(PrivacyTest, KeysOfEachTypeAndNoneForAStrayNumber) {
    // The keys are compared by address, so the functions must return pointers to the static key
    // objects themselves, not to copies.
    EXPECT_EQ(Privacy::GetConsentKey(ConsentType::Ads), &CookiesStorageKey::GDPRAdsConsent);
    EXPECT_EQ(Privacy::GetConsentDateKey(ConsentType::Analytics), &CookiesStorageKey::GDPRAnalyticsConsentDate);
    EXPECT_EQ(Privacy::GetConsentKey(static_cast<ConsentType>(5)), nullptr);
    EXPECT_EQ(Privacy::GetConsentDateKey(static_cast<ConsentType>(5)), nullptr);
    // The type is rejected before listeners are told, which the empty vector below confirms even
    // though notification was requested.
    EXPECT_THROW(Privacy::SetConsent(static_cast<ConsentType>(5), Consent::Agree, true), std::invalid_argument);
    EXPECT_TRUE(notified.empty());
}

}  // namespace

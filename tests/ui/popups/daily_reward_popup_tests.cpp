/*
 * Tests two linked parts of the daily gift: deciding by calendar day whether it is due, and
 * claiming it plain or doubled through a rewarded video. The decision compares the simulated clock
 * with a date kept in storage, which the first question or a claim writes. The doubling path
 * either claims immediately or waits for a load event from the ads double, and the claims list
 * records each outcome. Tests set the clock or the ad state before the call that reads it.
 */
#include "ui/popups/daily_reward_popup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/cookies_storage.h"
#include "framework/util/binary_date_time.h"
#include "game/data/currency.h"
#include "game/data/player_wallet.h"
#include "platform/core/utc_clock.h"
#include "popup_fixture.h"

namespace {

using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Korvane::Core::Utilities::DateTime;
using Vantle::Data::Currency;
using Vantle::Data::PlayerWallet;
using Vantle::UI::DailyRewardPopup;

// 2026-03-10 12:00:00 UTC; noon keeps the calendar day the same in every zone within 12 hours.
constexpr double Noon = 1773144000.0;
// In seconds. Added to Noon it gives noon of the next date, and subtracted, noon of the previous
// one.
constexpr double Day = 86400.0;

class DailyRewardTest : public PopupTests::PopupTest {
protected:
    // Fixes the date, so results do not depend on the day the tests run.
    DailyRewardTest() { Platform::UtcClock::Set(Noon); }

    static std::string StoredDate() { return CookiesStorage::Instance()->GetString(CookiesStorageKey::LastDailyRewardDate); }

    // Setup comes first because it fills in the amount that the text and the claim use. The
    // callback appends instead of overwriting, so a double claim would show as two entries.
    void Open(std::int32_t reward = 10) {
        popup.Setup(reward);
        popup.Display([this](bool doubled) { claims.push_back(doubled); });
        host.Advance(0.3);
    }
    bool LoaderShown() const { return popup.loader->GetGameObject().ActiveSelf(); }

    DailyRewardPopup& popup = DailyRewardPopup::Create(canvas);
    std::vector<bool> claims;
};

TEST_F(DailyRewardTest, TheGiftIsDueFromTheNextCalendarDayButNeverOnTheFirstOrWithTheClockSetBack) {
    // With nothing stored, the question itself has a side effect: it records today and answers no,
    // so a new player receives the first gift on the following day.
    EXPECT_FALSE(DailyRewardPopup::CanDisplayDailyRewardPopup()) << "first launch";
    const std::string first = StoredDate();
    ASSERT_FALSE(first.empty());
    // The stored text is a signed 64-bit number, so a set top bit makes it parse as negative.
    EXPECT_LT(std::stoll(first), 0) << "a local time is marked by the top bit";

    // One hour later is 13:00 on the same date. The rule counts calendar days, not the time since
    // the last gift.
    Platform::UtcClock::Set(Noon + 3600);
    EXPECT_FALSE(DailyRewardPopup::CanDisplayDailyRewardPopup()) << "later the same day";
    Platform::UtcClock::Set(Noon + Day);
    EXPECT_TRUE(DailyRewardPopup::CanDisplayDailyRewardPopup()) << "next day";
    // A date earlier than the stored one is refused, and the stored date is left alone, so moving
    // the clock back does not restart the count.
    Platform::UtcClock::Set(Noon - Day);
    EXPECT_FALSE(DailyRewardPopup::CanDisplayDailyRewardPopup()) << "clock set back";
    EXPECT_EQ(StoredDate(), first) << "asking stores nothing once a date is kept";
}

TEST_F(DailyRewardTest, AnUnreadableStoredDateStartsAgainFromToday) {
    // Text that cannot be parsed is treated like a first launch: no gift now, a readable date
    // written over it, and the gift due the day after.
    CookiesStorage::Instance()->SetString(CookiesStorageKey::LastDailyRewardDate, "not a date");
    EXPECT_FALSE(DailyRewardPopup::CanDisplayDailyRewardPopup());
    EXPECT_TRUE(DateTime::FromBinaryText(StoredDate()).has_value());
    Platform::UtcClock::Set(Noon + Day);
    EXPECT_TRUE(DailyRewardPopup::CanDisplayDailyRewardPopup());
}

TEST_F(DailyRewardTest, SetupShowsTheRewardThenTheOfferToDoubleIt) {
    Open(25);
    EXPECT_EQ(Utf8(popup.infoLabel->Text()), "Welcome back! Here are 25 free coins for today.\n\nWatch a short video to double your gift!");
    EXPECT_FALSE(LoaderShown());
}

TEST_F(DailyRewardTest, ClaimingCreditsTheGiftStoresTodayAndReportsNotDoubled) {
    // The wallet may already hold coins, so the test measures the difference.
    const std::int32_t before = PlayerWallet::GetAmount(Currency::Coin);
    Open(10);
    Tap(popup.GetGameObject(), "Card/ActionButton");
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), before + 10);
    EXPECT_EQ(claims, std::vector<bool>{false});
    EXPECT_FALSE(popup.IsDisplay());
    EXPECT_FALSE(DailyRewardPopup::CanDisplayDailyRewardPopup());
    Platform::UtcClock::Set(Noon + Day);
    EXPECT_TRUE(DailyRewardPopup::CanDisplayDailyRewardPopup());
}

TEST_F(DailyRewardTest, DoublingWithAVideoReadyClaimsAtOnce) {
    // Set before the press, since the button decides between claiming and waiting at that moment.
    ads->rewardedReady = true;
    Open(10);
    Tap(popup.GetGameObject(), "Card/DoubleButton");
    EXPECT_EQ(claims, std::vector<bool>{true});
    EXPECT_FALSE(popup.IsDisplay());
}

TEST_F(DailyRewardTest, DoublingWaitsWithASpinnerUntilTheVideoLoads) {
    Open(10);
    // No video is ready, so the press starts a wait: the label gives way to the loader and the
    // background changes, while the popup stays open and nothing is claimed.
    Tap(popup.GetGameObject(), "Card/DoubleButton");
    EXPECT_TRUE(popup.IsWaitingRewardedVideo());
    EXPECT_TRUE(LoaderShown());
    EXPECT_FALSE(popup.doubleButtonLabel->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.doubleButtonBackground->GetSprite()->name, popup.loadingBackground.name);
    EXPECT_TRUE(ads->requests.empty()) << "the first wait relies on the video already loading";
    // A full turn a second is 90 degrees in a quarter second. The tolerance of 6 degrees equals
    // the turn of one frame at 60 Hz.
    host.Advance(0.25);
    EXPECT_NEAR(popup.loader->GetTransform().LocalEulerAngles().z, 90.0f, 6.0f) << "a turn a second, as the rays turn";
    EXPECT_TRUE(claims.empty());

    // The load event finishes the claim within this call, so no frame is needed before the checks.
    ads->Load();
    EXPECT_EQ(claims, std::vector<bool>{true});
    EXPECT_FALSE(popup.IsDisplay());
    EXPECT_FALSE(LoaderShown());
}

TEST_F(DailyRewardTest, AFailedLoadStopsTheWaitAndTheNextPressAsksForANewVideo) {
    Open(10);
    Tap(popup.GetGameObject(), "Card/DoubleButton");
    // The failure restores the button and counts one retry. That count is what makes the next
    // press send a request, where the first press sent none.
    ads->FailToLoad();
    EXPECT_FALSE(popup.IsWaitingRewardedVideo());
    EXPECT_FALSE(LoaderShown());
    EXPECT_TRUE(popup.doubleButtonLabel->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.LoadingRetries(), 1);

    Tap(popup.GetGameObject(), "Card/DoubleButton");
    EXPECT_EQ(ads->requests.size(), 1U);
    EXPECT_TRUE(LoaderShown());
    EXPECT_TRUE(claims.empty());
}

TEST_F(DailyRewardTest, AHiddenPopupIgnoresVideoEvents) {
    Open(10);
    Tap(popup.GetGameObject(), "Card/DoubleButton");
    // Dismissed during the wait. A video arriving afterwards must not claim a gift for a popup the
    // player has closed.
    popup.Dismiss();
    ads->Load();
    EXPECT_TRUE(claims.empty());
}

}  // namespace

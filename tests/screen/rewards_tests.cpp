// Hints, rewards, review prompts and the resume interstitial on the live game screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ads.h"
#include "crosspromo/crosspromo.h"
#include "game/data/constants.h"
#include "framework/storage/cookies_storage.h"
#include "framework/storage/priorities_storage.h"
#include "framework/storage/statistics_storage.h"
#include "game/data/database.h"
#include "game/data/player_wallet.h"
#include "platform/store/preferences.h"
#include "services/remoteconfig/remote_config.h"
#include "screen/game_fixture.h"
#include "ui/answers/answer_cell.h"
#include "ui/answers/answer_list.h"
#include "ui/popups/free_coins_popup.h"
#include "platform/ui/rect_transform.h"
#include "ui/keyboard/virtual_keyboard_optimized.h"
#include "ui/popups/settings_popup.h"
#include "ui/popups/currency_counter.h"
#include "ui/popups/hint_joker_button.h"
#include "ui/popups/hint_popup.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/rating_popup.h"

namespace {

using namespace ScreenTests;
using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Vantle::Data::Currency;
using Vantle::Data::PlayerWallet;

class RewardsTest : public GameTest {
protected:
    // The letters the answer list shows as hidden, over all answers.
    std::size_t HiddenLetters() const {
        // Counts over ranks 1 to 7, so a hint shows up as a smaller total whichever answer it
        // uncovers. Ranks start at 1, not 0.
        std::size_t hidden = 0;
        for (int rank = 1; rank <= 7; ++rank) {
            for (const char16_t c : Screen()->answerList->GetRankedCell(rank)->contentLabel->Text()) {
                if (c == Vantle::UI::AnswerCell::HiddenSymbol) ++hidden;
            }
        }
        return hidden;
    }
    // Long waits in quarter-second frames, which the timers under test do not need finer.
    void AdvanceInCoarseFrames(double seconds) {
        // A quarter of a second is exact in binary, so the sum does not drift: 29 seconds are
        // exactly 116 frames.
        for (double passed = 0; passed < seconds; passed += 0.25) run->Host().StepFrame(0.25);
    }
    // The press goes through the button as a player's would, and the half second gives popups and
    // labels time to change before a test reads them.
    void PressHint() {
        Tap(Screen()->hintJokerButton->Button().GetGameObject());
        Advance(0.5);
    }
};

// The wallet before one press of the hint button and the wallet expected after it. The field
// applied says whether letters get uncovered; when it is false the free coins popup must open
// instead.
struct HintCase {
    const char* name;
    int jokers;
    int coins;
    bool applied;
    int jokersAfter;
    int coinsAfter;
};

TEST_F(RewardsTest, AHintSpendsAJokerBeforeCoinsAndOffersFreeCoinsWhenNeitherSuffices) {
    // With 14 coins the price of 15 is not met, so nothing is spent. With exactly 15 the hint is
    // bought and 0 remain. With 2 jokers and 100 coins one joker goes and the coins stay at 100.
    const HintCase cases[] = {
        {"14 coins, price 15", 0, 14, false, 0, 14},
        {"15 coins", 0, 15, true, 0, 0},
        {"2 jokers and 100 coins", 2, 100, true, 1, 100},
    };
    Launch();
    WaitForLevel();
    // Marks the hint explanation as already seen; otherwise the first press would open that popup
    // instead of spending anything, as the next test shows.
    CookiesStorage::Instance()->SetBool(CookiesStorageKey::TutoHint, true);
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWallet::SetCurrency(c.jokers, Currency::HintJoker);
        PlayerWallet::SetCurrency(c.coins, Currency::Coin);
        // Taken anew for each case, because the cases share one level and the letters uncovered by
        // an earlier hint stay uncovered.
        const std::size_t hiddenBefore = HiddenLetters();
        PressHint();
        EXPECT_EQ(HiddenLetters() < hiddenBefore, c.applied);
        EXPECT_EQ(Screen()->freeCoinsPopup->IsDisplay(), !c.applied);
        EXPECT_EQ(PlayerWallet::GetAmount(Currency::HintJoker), c.jokersAfter);
        EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), c.coinsAfter);
        // The popup is closed so that the next case starts with it hidden and the hint button free
        // to be tapped.
        if (Screen()->freeCoinsPopup->IsDisplay()) Screen()->freeCoinsPopup->Dismiss();
    }
}

TEST_F(RewardsTest, TheFirstHintPressExplainsHintsAndTheConfirmationAppliesIt) {
    Launch();
    WaitForLevel();
    // Enough for both hints of this test at 15 coins each, so a lack of coins cannot be what stops
    // one.
    PlayerWallet::SetCurrency(100, Currency::Coin);
    const std::size_t hiddenBefore = HiddenLetters();
    PressHint();
    ASSERT_TRUE(Screen()->hintPopup->IsDisplay());
    // The explanation alone uncovers nothing; the hint waits for the popup's action button.
    EXPECT_EQ(HiddenLetters(), hiddenBefore);
    Tap(Vantle::UI::MessagePopup::ActionButtonOf(*Screen()->hintPopup).GetGameObject());
    Advance(0.5);
    const std::size_t afterFirst = HiddenLetters();
    EXPECT_LT(afterFirst, hiddenBefore);
    EXPECT_TRUE(CookiesStorage::Instance()->GetBool(CookiesStorageKey::TutoHint));

    // With the cookie now set, the second press skips the explanation and uncovers letters at
    // once.
    PressHint();
    EXPECT_FALSE(Screen()->hintPopup->IsDisplay());
    EXPECT_LT(HiddenLetters(), afterFirst);
}

TEST_F(RewardsTest, ARewardedVideoGrantPaysWholeCoinsAndCountsTheAd) {
    Launch();
    WaitForLevel();
    PlayerWallet::SetCurrency(0, Currency::Coin);
    // Raises the reward event directly, without playing a video. The amount 15.9 must pay 15: the
    // fraction is dropped, where rounding to the nearest coin would pay 16.
    Tandrel::Advertise::Ads::Instance().OnRewardedAdUserRewarded.Invoke(Tandrel::Advertise::Reward(15.9, "Coins"));
    Advance(1.5);
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 15);
    EXPECT_EQ(Korvane::Core::Storage::PrioritiesStorage::Instance()->GetInt(
                  Korvane::Core::Storage::PrioritiesStorageKey::RewardedAdCount),
              1);
}

TEST_F(RewardsTest, TheHintButtonIsHighlightedAfterThirtySecondsWithoutInputAtMostThreeTimes) {
    Launch();
    WaitForLevel();
    // 29 seconds stay just under the limit of thirty, and the 2 that follow bring the wait to 31,
    // just over it.
    AdvanceInCoarseFrames(29);
    EXPECT_EQ(Screen()->HintJokerHighlightCount(), 0);
    AdvanceInCoarseFrames(2);
    EXPECT_EQ(Screen()->HintJokerHighlightCount(), 1);
    // The total is now 151 seconds, which holds five stretches of thirty. A count of 3 therefore
    // comes from the cap and not from too short a wait.
    AdvanceInCoarseFrames(120);
    EXPECT_EQ(Screen()->HintJokerHighlightCount(), 3);
}

TEST_F(RewardsTest, OnlyAnInstallFromTheFreeCoinsOfferPaysItsReward) {
    Launch();
    WaitForLevel();
    PlayerWallet::SetCurrency(0, Currency::Coin);
    Tandrel::Crosspromo::CrosspromoApp app;
    app.Id = "other-game";
    const Tandrel::Crosspromo::CrosspromoReward reward{"coins", 25};
    auto& installed = Tandrel::Crosspromo::Crosspromo::Instance().OnCrosspromoAppInstalled;

    // The app and the reward are the same as in the paid case below; only the placement differs,
    // so the placement alone decides that nothing is paid.
    app.CurrentPlacement = std::string(Vantle::Appendix::Constants::Crosspromo_NativePlacement_EndGame);
    installed.Invoke(app, reward);
    Advance(1.5);
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 0);

    app.CurrentPlacement = std::string(Vantle::Appendix::Constants::Crosspromo_NativePlacement_FreeCoins);
    // An install without a reward comes first and must add nothing. The wallet is not reset in
    // between, so the 25 coins below are the sum of both calls.
    installed.Invoke(app, std::nullopt);
    installed.Invoke(app, reward);
    Advance(1.5);
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 25);
}

TEST_F(RewardsTest, AnInstallMadeWhileTheGameWasClosedIsPaidAtTheNextStart) {
    Launch();
    WaitForLevel();
    PlayerWallet::SetCurrency(0, Currency::Coin);
    // Seeds the record of an install still waiting for its reward: the app's identifier and the
    // placement, joined by a bar.
    Platform::PreferenceStore::Shared().SetString(
        "cp_pending_install", "numbrix|" + std::string(Vantle::Appendix::Constants::Crosspromo_NativePlacement_FreeCoins));
    // Saved before Kill, so that the record is there for the second launch to find.
    Platform::PreferenceStore::Shared().Save();
    Kill();

    // Reports the app as present on the device at the next start, which is what lets the waiting
    // install be paid.
    bridge->installed = {"com.vantle.numbrix"};
    Launch();
    WaitForLevel();
    Advance(1.5);
    EXPECT_EQ(PlayerWallet::GetAmount(Currency::Coin), 50) << "the catalogue's reward for the free-coins placement";
    // The record must be gone once paid, or the following start would find it and could pay again.
    EXPECT_EQ(Platform::PreferenceStore::Shared().GetString("cp_pending_install"), "");
}

// A count of finished levels, whether a prompt was shown before, and whether a prompt may be shown
// now.
struct ReviewCase {
    int levelsCompleted;
    bool promptShownBefore;
    bool allowed;
};

TEST_F(RewardsTest, ReviewPromptsComeFromTheEighthLevelThenEveryTwentieth) {
    // Before any prompt the count only has to reach 8, so 7 fails while 8 and 21 pass. After one,
    // it must be a multiple of twenty: 20 and 40 pass, 21 and 41 do not.
    const ReviewCase cases[] = {{7, false, false}, {8, false, true},  {21, false, true}, {20, true, true},
                                {21, true, false}, {40, true, true}, {41, true, false}};
    Launch();
    WaitForLevel();
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.levelsCompleted);
        // Both inputs are written straight to storage and the screen is asked at once, so the
        // cases need no level to be played.
        Platform::PreferenceStore::Shared().SetInt(Vantle::Data::Database::GetLastLevelKey(), c.levelsCompleted);
        CookiesStorage::Instance()->SetBool(CookiesStorageKey::ShowRateApp, c.promptShownBefore);
        EXPECT_EQ(Screen()->CanShowRatingReview(), c.allowed);
    }
}

TEST_F(RewardsTest, TheDesktopHasNoInAppReviewSoTheGamesOwnRatingPopupAsks) {
    Launch();
    WaitForLevel();
    // The native review mode must be switched on, or the game's own popup appearing would say
    // nothing about the desktop lacking that review.
    ASSERT_TRUE(Korvane::Services::RemoteConfig::GetBoolean("reviews_googleplay_native_mode"));
    // Nine finished levels are past the first limit of eight, so a prompt is due.
    Platform::PreferenceStore::Shared().SetInt(Vantle::Data::Database::GetLastLevelKey(), 9);
    Screen()->StartGame();
    WaitForLevel();
    Screen()->RequestRatingReviewIfNeeded();
    Advance(0.5);
    EXPECT_TRUE(bridge->opened.empty()) << "nothing opens without the player's tap";
    EXPECT_TRUE(Screen()->ratingPopup->IsDisplay());
}

struct ResumeCase {
    double secondsAway;
    bool interstitial;
};

TEST_F(RewardsTest, ComingBackAfterFifteenSecondsToTenMinutesMayShowAnInterstitial) {
    // Ten seconds fall short of the fifteen needed, 120 lie inside the range, and 900 are fifteen
    // minutes, beyond the limit of ten.
    const ResumeCase cases[] = {{10, false}, {120, true}, {900, false}};
    // Short start-up and loading times let an ad be ready before the player leaves the game.
    Launch(std::nullopt, {.initializationSeconds = 0.1, .loadLatencySeconds = 0.1});
    WaitForLevel();
    Korvane::Core::Storage::StatisticsStorage::Instance()->SetInt(Korvane::Core::Storage::StatisticsStorageKey::CountGame, 12);
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        Advance(1);
        run->Host().GetEngine().SendApplicationPause(true);
        // A paused app runs no frames: the time away passes in one.
        run->Host().StepFrame(c.secondsAway);
        run->Host().GetEngine().SendApplicationPause(false);
        Advance(0.5);
        EXPECT_EQ(run->Ads().ShownLayer() != nullptr, c.interstitial);
        // A shown ad is closed before the next case, whose check would otherwise find this one
        // still on screen.
        if (run->Ads().ShownLayer() != nullptr) {
            Advance(6);
            run->Ads().CloseShownAd();
            Advance(2);
        }
    }
}

TEST_F(RewardsTest, TypingReArmsTheHighlightAndTheCoinCounterOrTheSettingsCancelIt) {
    Launch();
    WaitForLevel();
    AdvanceInCoarseFrames(20);
    // The key restarts the wait of thirty seconds after 20 of them have passed.
    Tap(Screen()->keyboard->KeyFor(u'A')->GetGameObject());
    AdvanceInCoarseFrames(25);
    EXPECT_EQ(Screen()->HintJokerHighlightCount(), 0) << "45 s in, 25 s after the key";
    // Now 31 seconds after the key, so the highlight is due.
    AdvanceInCoarseFrames(6);
    EXPECT_EQ(Screen()->HintJokerHighlightCount(), 1);

    // A button whose tap must cancel the waiting highlight, and the popup that the tap opens.
    struct Canceller {
        const char* name;
        Platform::GameObject* button;
        Vantle::UI::ActionPopup* opened;
    };
    const Canceller cancellers[] = {{"coin counter", &Screen()->coinCounter->GetGameObject(), Screen()->freeCoinsPopup},
                                    {"settings button", &Screen()->settingsButton->GetGameObject(), Screen()->settingsPopup}};
    for (const Canceller& c : cancellers) {
        SCOPED_TRACE(c.name);
        // Typing arms the highlight again for each case; without it there might be nothing left to
        // cancel. The ten seconds after it stay below the thirty at which the count would rise.
        Tap(Screen()->keyboard->KeyFor(u'B')->GetGameObject());
        AdvanceInCoarseFrames(10);
        const int before = Screen()->HintJokerHighlightCount();
        Tap(*c.button);
        ASSERT_TRUE(c.opened->IsDisplay());
        c.opened->Dismiss();
        // Sixty seconds are twice the wait, so a highlight still armed would have come. The count
        // stands at 1, below the cap of three, so the cap is not what holds it there.
        AdvanceInCoarseFrames(60);
        EXPECT_EQ(Screen()->HintJokerHighlightCount(), before);
    }
}

TEST_F(RewardsTest, ComingBackFromARewardedVideoNeverBringsTheResumeInterstitial) {
    Launch(std::nullopt, {.initializationSeconds = 0.1, .loadLatencySeconds = 0.1});
    WaitForLevel();
    Korvane::Core::Storage::StatisticsStorage::Instance()->SetInt(Korvane::Core::Storage::StatisticsStorageKey::CountGame, 12);
    Screen()->DisplayFreeCoinsOffer();
    Tap(Screen()->freeCoinsPopup->m_videoButton->GetGameObject());
    // The video may still be loading when the button is tapped, so frames run until its layer
    // appears.
    ASSERT_TRUE(RunUntil([this] { return run->Ads().ShownLayer() != nullptr; })) << "the video plays";
    ASSERT_TRUE(Screen()->AdDisplayed());
    // Two minutes away watching it, then closed: a return that would bring an interstitial.
    AdvanceInCoarseFrames(120);
    run->Ads().CloseShownAd();
    Advance(0.5);
    // An empty layer shows two things at once: the video is gone and no interstitial has taken its
    // place.
    EXPECT_EQ(run->Ads().ShownLayer(), nullptr);
    EXPECT_FALSE(Screen()->AdDisplayed());
}

}  // namespace

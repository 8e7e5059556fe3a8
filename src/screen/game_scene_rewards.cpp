// Hints, coins and rewards on the game screen: the coin counter, paying for hints, the free-coins
// offer, the daily reward, rewarded-video grants, cross-promotion install rewards, the rank
// reward, the hint promotion and the timed highlight of the hint button.
#include <cmath>
#include <limits>
#include <utility>

#include "ads/ads_helper.h"
#include "crosspromo/crosspromo.h"
#include "crosspromo/crosspromo_helper.h"
#include "framework/storage/cookies_storage.h"
#include "framework/storage/priorities_storage.h"
#include "game/data/constants.h"
#include "game/data/database.h"
#include "game/data/player_wallet.h"
#include "screen/game_scene_controller.h"
#include "services/analytics/analytics.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"
#include "ui/popups/coins_animator.h"
#include "ui/popups/currency_counter.h"
#include "ui/popups/daily_reward_popup.h"
#include "ui/popups/free_coins_popup.h"
#include "ui/popups/hint_joker_button.h"
#include "ui/popups/hint_popup.h"
#include "ui/popups/promote_hint_popup.h"
#include "ui/popups/reward_popup.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace Vantle::Controllers {

using Appendix::AdsHelper;
using Appendix::Constants;
using Appendix::HapticType;
using Appendix::RemoteConfigKeys;
using Appendix::SoundFX;
using Appendix::SoundManager;
using Data::Currency;
using Data::PlayerWallet;
using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Korvane::Services::RemoteConfig;

namespace {

// The origins tell analytics which offer led to a video; ShowRewardedVideo stores them until the
// reward arrives.
constexpr const char* FreeCoinsOrigin = "free_coins";
constexpr const char* DoubleDailyRewardOrigin = "double_daily_reward";
constexpr const char* CoinsRewardType = "Coins";

// A reward amount as whole coins, truncated toward zero and kept within the wallet's range.
std::int32_t WholeCoins(double amount) {
    // NaN and the infinities are worth nothing.
    if (!std::isfinite(amount)) return 0;
    const double truncated = std::trunc(amount);
    // Converting a double outside the integer's range is undefined behaviour, so both ends are
    // clamped before the cast: 3e9 becomes 2147483647, while 49.9 simply becomes 49.
    if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(truncated);
}

}  // namespace

// Reads the balance afresh from the wallet, so call it after a credit or debit. The hint button is
// refreshed along with the counter, and either may be missing.
void GameSceneController::RefreshCoinCounter() {
    if (coinCounter != nullptr) coinCounter->Refresh(PlayerWallet::GetAmount(Currency::Coin));
    if (hintJokerButton != nullptr) hintJokerButton->Refresh(RemoteConfig::GetInt(RemoteConfigKeys::kLetterJokerPrice));
}

void GameSceneController::OnHintButtonDidClick() {
    // A click counts as activity, so the wait for the next highlight starts over.
    ResetScheduleHintJokerHighlight();
    Appendix::Haptics::Play(HapticType::Selection);
    // A player who has been through the hint popup, or who owns a joker, goes straight to the
    // hint. Others first see the popup with the price.
    if (CookiesStorage::Instance()->GetBool(CookiesStorageKey::TutoHint) || PlayerWallet::HasEnough(1, Currency::HintJoker)) {
        UseHint();
        return;
    }
    SoundManager::PlayFX(SoundFX::Click);
    if (hintPopup == nullptr) return;
    hintPopup->Setup(RemoteConfig::GetInt(RemoteConfigKeys::kLetterJokerPrice));
    hintPopup->Display([alive = Platform::Ref<GameSceneController>(this)] {
        // Stored before the controller is checked, so the popup is not shown again even if the
        // screen has gone by then.
        CookiesStorage::Instance()->SetBool(CookiesStorageKey::TutoHint, true);
        if (GameSceneController* controller = alive.Get()) controller->UseHint();
    });
}

void GameSceneController::UseHint() {
    // These checks come before payment, so a click with no level in play or with every answer
    // found costs nothing.
    if (gameEngine == nullptr || !_levelInPlay || AllAnswersFound()) return;
    const std::int32_t price = RemoteConfig::GetInt(RemoteConfigKeys::kLetterJokerPrice);
    std::int32_t amount = 1;
    Currency currency = Currency::HintJoker;
    // Jokers are spent before coins. With no joker, a price of 100 and 250 coins, the debit is 100
    // coins; with 40 coins the free-coins offer opens instead and nothing is debited.
    if (!PlayerWallet::HasEnough(1, Currency::HintJoker)) {
        if (!PlayerWallet::HasEnough(price, Currency::Coin)) {
            DisplayFreeCoinsOffer();
            return;
        }
        amount = price;
        currency = Currency::Coin;
    }
    // The hint is given only after a successful debit, and the counter is refreshed last so that
    // it shows the balance after payment.
    if (!PlayerWallet::Debit(amount, currency, "hint")) return;
    SoundManager::PlayFX(SoundFX::Hint);
    gameEngine->UseHint();
    RefreshCoinCounter();
}

void GameSceneController::OnCoinsCounterDidClick() {
    // Unlike the hint button, this cancels the highlight without scheduling a new one.
    UnscheduleHintJokerHighlight();
    SoundManager::PlayFX(SoundFX::Click);
    Appendix::Haptics::Play(HapticType::Selection);
    DisplayFreeCoinsOffer();
}

void GameSceneController::DisplayFreeCoinsOffer() {
    // The native promotion is requested for the same placement that OnCrosspromoAppInstalled
    // accepts, so installs from this offer can earn a reward.
    if (Appendix::CrosspromoHelper::ServiceAvailable()) {
        Tandrel::Crosspromo::Crosspromo::Instance().RequestNative(Constants::Crosspromo_NativePlacement_FreeCoins, 1, 0);
    }
    if (freeCoinsPopup == nullptr) return;
    const std::int32_t amount = RemoteConfig::GetInt(RemoteConfigKeys::kFreeCoinsVideoReward);
    freeCoinsPopup->Setup(amount);
    // The amount is captured by value, so the video pays what the popup announced even if the
    // remote configuration changes meanwhile. Availability is checked when the callback runs, not
    // when the popup opens.
    freeCoinsPopup->Display([alive = Platform::Ref<GameSceneController>(this), amount] {
        GameSceneController* controller = alive.Get();
        if (controller == nullptr || !AdsHelper::CanShowRewardedVideo(Constants::MediationRVFreeCoinsID)) return;
        controller->ShowRewardedVideo(amount, FreeCoinsOrigin);
        // Asks for the next video once this one has been shown.
        AdsHelper::RequestRewardedVideo(Constants::MediationRVFreeCoinsID);
    });
}

void GameSceneController::ShowRewardedVideo(std::int32_t amount, const char* origin) {
    // Set before the ad is shown, because the ad may pause the app and OnApplicationPause must
    // find the flag on the way back.
    _adDisplayed = true;
    // The game's own amount is kept here and takes precedence over the one the ad network reports.
    _pendingVideoReward = Tandrel::Advertise::Reward(amount, CoinsRewardType);
    AdsHelper::ShowRewardedVideo(Constants::MediationRVFreeCoinsID);
    _lastRewardedVideoOrigin = origin;
}

void GameSceneController::DisplayDailyRewardIfNeeded() {
    if (dailyRewardPopup == nullptr || !UI::DailyRewardPopup::CanDisplayDailyRewardPopup()) return;
    const std::int32_t reward = RemoteConfig::GetInt(RemoteConfigKeys::kDailyReward);
    // Requested before the popup opens, to give the video time to load in case the player chooses
    // to double.
    AdsHelper::RequestRewardedVideo(Constants::MediationRVFreeCoinsID);
    dailyRewardPopup->Setup(reward);
    dailyRewardPopup->Display([alive = Platform::Ref<GameSceneController>(this), reward](bool doubled) {
        GameSceneController* controller = alive.Get();
        if (controller == nullptr) return;
        // Nothing is credited here. Without doubling only the counter's animation runs; with it, a
        // video for the same amount is shown, and OnRewardedVideoAdRewarded credits that amount
        // when the reward arrives.
        if (!doubled) {
            controller->CoinBurst();
        } else if (AdsHelper::CanShowRewardedVideo(Constants::MediationRVFreeCoinsID)) {
            controller->ShowRewardedVideo(reward, DoubleDailyRewardOrigin);
        }
    });
}

void GameSceneController::OnRewardedVideoAdRewarded(const Tandrel::Advertise::Reward& reward) {
    // Falls back to the network's reward when none is pending. The pending one is cleared right
    // away so that it cannot pay for a later video.
    const Tandrel::Advertise::Reward granted = _pendingVideoReward.value_or(reward);
    _pendingVideoReward.reset();
    Korvane::Core::Storage::PrioritiesStorage::Instance()->Increment(Korvane::Core::Storage::PrioritiesStorageKey::RewardedAdCount, 1);
    PlayerWallet::Credit(WholeCoins(granted.Amount()), Currency::Coin);
    // Analytics gets the untruncated amount, while the wallet was credited in whole coins.
    Korvane::Services::Analytics::TrackAdReward(granted.Type(), granted.Amount(), _lastRewardedVideoOrigin);
    CoinBurst();
}

void GameSceneController::OnCrosspromoReady() {
    // Picks up a reward that was already waiting when the service became ready; installs made
    // during play come through OnCrosspromoAppInstalled.
    const auto reward = Tandrel::Crosspromo::Crosspromo::Instance().GetPendingReward();
    if (reward) CreditCrosspromoReward(*reward);
}

void GameSceneController::OnCrosspromoAppInstalled(const Tandrel::Crosspromo::CrosspromoApp& app,
                                                   const std::optional<Tandrel::Crosspromo::CrosspromoReward>& reward) {
    // Installs from other placements are ignored here.
    if (reward && app.CurrentPlacement == Constants::Crosspromo_NativePlacement_FreeCoins) CreditCrosspromoReward(*reward);
}

void GameSceneController::CreditCrosspromoReward(const Tandrel::Crosspromo::CrosspromoReward& reward) {
    Appendix::Haptics::Play(HapticType::Success);
    PlayerWallet::Credit(reward.Value, Currency::Coin);
    Korvane::Services::Analytics::TrackCrosspromoReward(reward.Currency, reward.Value);
    CoinBurst();
}

// Only presents the reward: the wallet is not touched here, and the callback plays the burst that
// refreshes the counter.
void GameSceneController::ShowRankReward(std::int32_t reward) {
    if (rewardPopup == nullptr) return;
    rewardPopup->Setup(reward);
    rewardPopup->Display([alive = Platform::Ref<GameSceneController>(this)] {
        if (GameSceneController* controller = alive.Get()) controller->CoinBurst();
    });
}

// Changes the display, not the balance, so credit the wallet first. The counter is refreshed
// through the animator's callback, or at once when the animator or the counter is missing.
void GameSceneController::CoinBurst() {
    const auto refresh = [alive = Platform::Ref<GameSceneController>(this)] {
        if (GameSceneController* controller = alive.Get()) controller->RefreshCoinCounter();
    };
    if (coinsAnimator == nullptr || coinCounter == nullptr) {
        refresh();
        return;
    }
    coinsAnimator->Explode(10, Platform::Vector3{0, 0, 0}, *coinCounter, 2, 1, 0, refresh);
}

void GameSceneController::DisplayPromoteHintIfNeeded(std::int32_t rank) {
    CookiesStorage& cookies = *CookiesStorage::Instance();
    // A player who already knows hints has no need of the promotion, so it is marked as done
    // whatever the rank.
    if (cookies.GetBool(CookiesStorageKey::TutoHint)) {
        cookies.SetBool(CookiesStorageKey::PromoteHint, true);
        return;
    }
    if (rank < Constants::PromoteHintLevelThreshold) return;
    // Leaves the promotion unmarked, so a later call can still show it.
    if (dailyRewardPopup != nullptr && dailyRewardPopup->IsDisplay()) return;
    if (cookies.GetBool(CookiesStorageKey::PromoteHint)) return;
    if (gameEngine != nullptr && gameEngine->LevelType() == Models::Level::Type::Learning) return;
    if (promoteHintPopup == nullptr || hintJokerButton == nullptr) return;
    promoteHintPopup->Display(hintJokerButton->GetTransform().Position(), [] {
        // Marked only when the popup calls back; until then the promotion stays due.
        CookiesStorage::Instance()->SetBool(CookiesStorageKey::PromoteHint, true);
    });
}

// Starts a chain: the timer highlights the button, which schedules the next timer until the
// level's limit is reached. With a limit of 3, the counts 0, 1 and 2 each start a timer and 3 ends
// the chain.
void GameSceneController::ScheduleHintJokerHighlightEventually() {
    if (_hintJokerHighlightCount >= Constants::HintJokerHighlightMaxPerLevel) return;
    // Keeps a single timer pending under this name, however often this is called.
    CancelTimer(HighlightTimerName);
    StartTimer(HighlightTimerName, Constants::HintJokerHighlightMinInactivityDuration, [this] { HighlightHintJoker(); });
}

void GameSceneController::HighlightHintJoker() {
    if (hintJokerButton != nullptr) hintJokerButton->Highlight();
    // Counted before rescheduling, so that the limit check sees this highlight.
    ++_hintJokerHighlightCount;
    ScheduleHintJokerHighlightEventually();
}

// Restarts the wait but keeps the count, so activity does not earn extra highlights.
void GameSceneController::ResetScheduleHintJokerHighlight() {
    UnscheduleHintJokerHighlight();
    ScheduleHintJokerHighlightEventually();
}

void GameSceneController::UnscheduleHintJokerHighlight() { CancelTimer(HighlightTimerName); }

}  // namespace Vantle::Controllers

// Store-review prompts and the moments at which the game screen asks the ad pacing for an
// interstitial, the return to the app among them.
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "ads/ads_helper.h"
#include "build_settings.h"
#include "framework/storage/cookies_storage.h"
#include "framework/util/timing.h"
#include "framework/util/toolkit.h"
#include "game/data/database.h"
#include "screen/game_scene_controller.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"
#include "ui/popups/rating_popup.h"
#include "ui/popups/reward_popup.h"

namespace Vantle::Controllers {

using Appendix::AdsHelper;
using Appendix::RemoteConfigKeys;
using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Korvane::Services::RemoteConfig;

namespace {

// The stored pause time; none when absent or not a number.
std::optional<double> StoredPauseTime() {
    const std::string text = CookiesStorage::Instance()->GetString(CookiesStorageKey::LastApplicationPause);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12x" parses as 12 but stops before the end, so it counts
    // as absent.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The remainder of a truncated division; a loop of 0 leaves the count itself.
std::int64_t Remainder(std::int64_t count, std::int64_t loop) { return loop == 0 ? count : count % std::llabs(loop); }

}  // namespace

// Before the first prompt, reaching the first-display level is enough. Once ShowRateApp is set,
// the completed level must also be a multiple of the loop: with a first display of 10 and a loop
// of 5, level 12 passes only if no prompt was made yet, while 15 passes either way. A reward popup
// on screen blocks the prompt.
bool GameSceneController::CanShowRatingReview() const {
    const std::int32_t completed = Data::Database::GetLastLevel();
    if (completed < RemoteConfig::GetInt(RemoteConfigKeys::kRatingsFirstDisplay)) return false;
    const std::int32_t loop = RemoteConfig::GetInt(RemoteConfigKeys::kRatingsLoopDisplay);
    if (CookiesStorage::Instance()->GetBool(CookiesStorageKey::ShowRateApp) && Remainder(completed, loop) != 0) return false;
    return rewardPopup == nullptr || !rewardPopup->IsDisplay();
}

// In native mode this has to run, and its completion arrive, before ShowAndroidReview, which
// returns at once without a prepared handle.
void GameSceneController::PreloadAndroidReview() {
    if (!_nativeReviewModeEnabled || !CanShowRatingReview()) return;
    if (!_reviewManager) _reviewManager = std::make_unique<ReviewManager>();
    _reviewManager->RequestReviewFlow([alive = Platform::Ref<GameSceneController>(this)](std::optional<ReviewInfo> info) {
        // A failed preparation stores an empty value, which also clears an older handle.
        if (GameSceneController* controller = alive.Get()) controller->_reviewInfo = info;
    });
}

void GameSceneController::RequestRatingReviewIfNeeded() {
    if (CanShowRatingReview()) ShowAndroidReview();
}

void GameSceneController::ShowAndroidReview() {
    if (_nativeReviewModeEnabled) {
        if (!_reviewInfo || !_reviewManager) return;
        // A copy, because the completion resets the _reviewInfo member.
        const ReviewInfo info = *_reviewInfo;
        _reviewManager->LaunchReviewFlow(info, [alive = Platform::Ref<GameSceneController>(this)](bool succeeded) {
            // The handle is spent whether or not the launch succeeded, so another launch needs a
            // new preload. The cookies below do not depend on the controller and are written even
            // if it has gone.
            if (GameSceneController* controller = alive.Get()) controller->_reviewInfo.reset();
            if (!succeeded) return;
            CookiesStorage::Instance()->SetBool(CookiesStorageKey::RateApp, true);
            CookiesStorage::Instance()->SetBool(CookiesStorageKey::ShowRateApp, true);
        });
        return;
    }
    CookiesStorage& cookies = *CookiesStorage::Instance();
    // Returning before ShowRateApp is written means that a missing popup does not count as a
    // prompt.
    if (cookies.GetBool(CookiesStorageKey::RateApp) || ratingPopup == nullptr) return;
    // Set on display rather than on acceptance, so a player who declines is next asked at a
    // multiple of the loop.
    cookies.SetBool(CookiesStorageKey::ShowRateApp, true);
    ratingPopup->Display([] {
        Korvane::Utilities::Toolkit::OpenRatings({}, BuildSettings::AppIdentifier);
        CookiesStorage::Instance()->SetBool(CookiesStorageKey::RateApp, true);
    });
}

void GameSceneController::ShowInterstitialForUSIfNeeded() {
    if (!RemoteConfig::GetBoolean(RemoteConfigKeys::kAgreesiveInterstitialMode)) return;
    if (AllAnswersFound()) return;
    AdsHelper::ShowInterstitialIfNeeded(false);
}

void GameSceneController::OnApplicationPause(bool paused) {
    if (paused) {
        CookiesStorage::Instance()->SetString(CookiesStorageKey::LastApplicationPause,
                                              std::to_string(Korvane::Core::Utilities::Timing::CurrentUnixTimestamp()));
        return;
    }
    // ShowRewardedVideo raises this flag, so the return from a video is not taken for a return to
    // the app. The flag covers one resume and is then cleared.
    if (_adDisplayed) {
        _adDisplayed = false;
        return;
    }
    OnResume();
}

void GameSceneController::OnResume() {
    const std::optional<double> pausedAt = StoredPauseTime();
    if (!pausedAt) return;
    const double elapsed = Korvane::Core::Utilities::Timing::CurrentUnixTimestamp() - *pausedAt;
    // The window includes its lower bound and excludes its upper one; shorter or longer absences
    // show nothing.
    if (RemoteConfig::GetBoolean(RemoteConfigKeys::kCheatInterstitialActivate) && elapsed >= ResumeInterstitialMinSeconds &&
        elapsed < ResumeInterstitialMaxSeconds) {
        AdsHelper::ShowCheatInterstitialIfNeeded(false);
    }
    _adDisplayed = false;
}

}  // namespace Vantle::Controllers

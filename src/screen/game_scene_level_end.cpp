// The end of a level on the game screen: the progress panel, the ad between levels and the next
// level; and a level that could not be loaded.
#include <utility>

#include "ads/ads_helper.h"
#include "game/data/database.h"
#include "platform/core/random.h"
#include "screen/game_scene_controller.h"
#include "services/notifications/notifications.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"
#include "ui/answers/input_panel.h"
#include "ui/panels/card_panel.h"
#include "ui/panels/loading_panel.h"
#include "ui/panels/progress_panel.h"
#include "ui/popups/action_popup.h"

namespace Vantle::Controllers {

using Appendix::RemoteConfigKeys;
using Korvane::Services::RemoteConfig;
using Models::Level;

// Locks the input, then leaves the rest to the callbacks of the progress panel; closing that panel
// is what leads on to the next level.
void GameSceneController::OnGameLevelCompleted(const Level& level, const Models::GameResult& result) {
    ToggleInteraction(false);
    UnscheduleHintJokerHighlight();
    // A share from 0 to 1: with 0.25 about one level in four asks for a rating. Zero is tested
    // apart because a draw of exactly 0 would pass the comparison. Learning levels do not ask.
    const float percent = RemoteConfig::GetFloat(RemoteConfigKeys::kPercentRatingLevel);
    const bool showRatingLevel =
        percent != 0.0f && Platform::Random::Range(0.0f, 1.0f) <= percent && level.State() != Level::Type::Learning;
    if (inputPanel != nullptr) inputPanel->Dismiss({});
    // With no panel there is no close callback to wait for, so the flow moves on directly;
    // otherwise the game would stop here.
    if (progressPanel == nullptr) {
        OnProgressPanelClosed();
        return;
    }
    const auto alive = Platform::Ref<GameSceneController>(this);
    // Copied out because result is a reference and the callback may run after it is gone.
    const std::int32_t reward = result.reward;
    progressPanel->Display(
        Data::Database::GetLastLevel(), static_cast<float>(result.earnedPoints), static_cast<float>(result.playerPoints),
        static_cast<float>(result.pointsLimit), showRatingLevel,
        [alive, reward] {
            if (GameSceneController* controller = alive.Get()) controller->ShowRankReward(reward);
        },
        [alive] {
            if (GameSceneController* controller = alive.Get()) controller->OnProgressPanelClosed();
        },
        [alive](bool like) {
            GameSceneController* controller = alive.Get();
            if (controller != nullptr && controller->gameEngine != nullptr) controller->gameEngine->RateLevel(like);
        },
        [alive](bool shouldReward) {
            GameSceneController* controller = alive.Get();
            if (controller != nullptr && !shouldReward) controller->RequestRatingReviewIfNeeded();
        });
}

// Brings back the input panel dismissed at the level's completion, then closes the card and starts
// the next level.
void GameSceneController::OnProgressPanelClosed() {
    if (inputPanel != nullptr) inputPanel->Show({});
    const auto next = [alive = Platform::Ref<GameSceneController>(this)] {
        GameSceneController* controller = alive.Get();
        if (controller == nullptr) return;
        // The outcome is kept for AdDisplayed. The notification permission is asked for only when
        // no ad came up, so the player does not get both in a row.
        controller->_adDisplayed = Appendix::AdsHelper::ShowInterstitialOrCrosspromoIfNeeded(false);
        if (!controller->_adDisplayed) Ombrel::Quorvi::Features::Notifications::ForcePermissionPopupIfNeeded();
        controller->StartGame();
    };
    if (cardPanel != nullptr) {
        // The next step is handed to the card as its callback, so the ad and the new level wait
        // for the card to report back.
        cardPanel->Toogle(false, next);
    } else {
        next();
    }
}

void GameSceneController::OnGameLevelAborted(const std::string& /*error*/) {
    if (loadingPanel != nullptr) loadingPanel->Toggle(false, {});
    ToggleInteraction(false);
    if (errorPopup != nullptr) {
        // Retrying goes through StartGame again, which resets the screen and the level flags.
        // Until a level has loaded, the input stays locked.
        errorPopup->Display([alive = Platform::Ref<GameSceneController>(this)] {
            if (GameSceneController* controller = alive.Get()) controller->StartGame();
        });
    }
    UnscheduleHintJokerHighlight();
}

}  // namespace Vantle::Controllers

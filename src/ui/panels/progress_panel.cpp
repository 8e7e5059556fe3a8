/*
 * Runs the progress panel from hidden to shown and away again. Display resets the layout, stores
 * the callbacks and starts staggered tweens; when the next button's move completes, FillBar runs
 * the bar, calls the reward callback if the maximum is reached and enables the button. A click
 * then slides the panel out, hides the overlay and calls the completion callback. Votes reach the
 * caller through a subscription that is dropped when the component is disabled.
 */
#include "ui/panels/progress_panel.h"

#include <utility>

#include "platform/sequences/tween.h"
#include "ui/panels/anchored_move.h"
#include "ui/panels/group_tweens.h"
#include "ui/popups/popup_text.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

namespace {

using Platform::Ease;

constexpr float HiddenRowY = -80;
// The icon moves from 75 to 40 as it fades in and back to 75 as it fades out.
constexpr float RewardIconRestY = 75;
constexpr float RewardIconShownY = 40;
constexpr float BarRaisedY = 45;
constexpr float RatingShownY = 86;

// Runs a kept callback at most once: it is taken out before it runs.
template <typename Function, typename... Args>
void RunOnce(Function& kept, Args... args) {
    // A callback may start a new Display, which stores a fresh callback in the same place;
    // emptying it first keeps that one intact.
    Function callback = std::exchange(kept, Function{});
    if (callback) callback(args...);
}

float HeightOf(const Platform::UI::RectTransform& rect) { return rect.Size().y; }

}  // namespace

void ProgressPanel::Start() {
    _started = true;
    SubscribeVotes();
    // A Display made before Start has already laid the panel out, and a reset would cancel its
    // tweens.
    if (!_displayed) Reset(false);
}

void ProgressPanel::OnEnable() {
    if (_started) SubscribeVotes();
}

void ProgressPanel::OnDisable() {
    // The panel subscribed to is remembered, as rateLevelPanel may point elsewhere by now.
    if (auto* subscribed = _subscribedPanel.Get()) subscribed->OnVoteClicked.Unsubscribe(_voteSubscription);
    _subscribedPanel = nullptr;
    _voteSubscription = Platform::SubscriptionId::None;
}

void ProgressPanel::SubscribeVotes() {
    LevelRatingPanel* rating = rateLevelPanel.Get();
    if (rating == nullptr || _subscribedPanel.Get() == rating) return;
    _voteSubscription = rating->OnVoteClicked.Subscribe([this](bool like) { OnVoteClicked(like); });
    _subscribedPanel = rating;
}

// Opacity tweens run on the group and the bar's value tween on the ProgressBar itself, so
// cancelling by game object alone would miss them.
void ProgressPanel::CancelTweens() {
    if (auto* sliding = panel.Get()) Platform::Tweens::CancelAll(&sliding->GetGameObject());
    if (auto* level = levelLabel.Get()) Platform::Tweens::CancelAll(&level->GetGameObject());
    if (auto* next = nextButton.Get()) Platform::Tweens::CancelAll(&next->GetGameObject());
    if (auto* icon = rewardIcon.Get()) {
        Platform::Tweens::CancelAll(icon);
        Platform::Tweens::CancelAll(&icon->GetGameObject());
    }
    if (auto* rating = rateLevelPanel.Get()) Platform::Tweens::CancelAll(&rating->GetGameObject());
    if (auto* bar = progressBar.Get()) {
        Platform::Tweens::CancelAll(bar);
        if (auto* group = bar->canvasGroup.Get()) Platform::Tweens::CancelAll(group);
    }
}

void ProgressPanel::Reset(bool showRatingLevel) {
    // Tweens still running would overwrite the positions set below.
    CancelTweens();
    if (auto* sliding = panel.Get()) SetAnchoredY(*sliding, -HeightOf(*sliding));
    if (auto* level = levelLabel.Get()) SetAnchoredY(level->Rect(), HiddenRowY);
    if (auto* next = nextButton.Get()) {
        SetAnchoredY(Platform::UI::RectOf(next->GetGameObject()), HiddenRowY);
        // OnButtonDidClick reads this state as the sign that the panel has finished showing.
        next->SetInteractable(false);
    }
    if (auto* icon = rewardIcon.Get()) {
        SetAnchoredY(Platform::UI::RectOf(icon->GetGameObject()), RewardIconRestY);
        icon->SetAlpha(0);
    }
    if (auto* rating = rateLevelPanel.Get()) {
        SetAnchoredY(Platform::UI::RectOf(rating->GetGameObject()), HiddenRowY);
        rating->GetGameObject().SetActive(showRatingLevel);
    }
    if (auto* bar = progressBar.Get()) {
        if (auto* group = bar->canvasGroup.Get()) group->SetAlpha(0);
        SetAnchoredY(Platform::UI::RectOf(bar->GetGameObject()), showRatingLevel ? BarRaisedY : 0);
    }
}

void ProgressPanel::Display(int displayRank, float earnedPoints, float playerPoints, float maxPoints,
                            bool showRatingLevel, Callback rewardCallback, Callback completionCallback,
                            FlagCallback voteClickedCallback, FlagCallback completionProgressCallback) {
    _displayed = true;
    Reset(showRatingLevel);
    if (auto* level = levelLabel.Get()) level->SetText(LocalizedWithNumber("lbl.level.format", displayRank));
    // The bar opens at the points without the earned ones: with 80 held, 30 earned and a maximum
    // of 100 it starts at 80 and later runs towards 110.
    if (auto* bar = progressBar.Get()) bar->SetValue(playerPoints, 0, maxPoints);
    _rewardCallback = std::move(rewardCallback);
    _completionCallback = std::move(completionCallback);
    _voteClickedCallback = std::move(voteClickedCallback);
    _completionProgressCallback = std::move(completionProgressCallback);
    if (auto* layer = overlay.Get()) layer->SetActive(true);
    AnimateDisplay(earnedPoints + playerPoints, maxPoints, showRatingLevel);
}

void ProgressPanel::AnimateDisplay(float points, float maxPoints, bool showRatingLevel) {
    // Counted from here in seconds, the panel moves until 0.7, the level label from 0.2 to 0.7,
    // the bar fades in from 0.5 to 1.0 and the icon from 0.7 to 1.2.
    if (auto* sliding = panel.Get()) MoveAnchoredY(*sliding, 0, 0.7).SetEase(Ease::OutQuint);
    if (auto* level = levelLabel.Get()) {
        MoveAnchoredY(level->Rect(), showRatingLevel ? -5.0f : -20.0f, 0.5).SetDelay(0.2).SetEase(Ease::OutCubic);
    }
    if (auto* bar = progressBar.Get()) {
        if (auto* group = bar->canvasGroup.Get()) GroupTweens::FadeTo(*group, 1, 0.5).SetDelay(0.5).SetEase(Ease::OutCubic);
    }
    if (auto* icon = rewardIcon.Get()) {
        GroupTweens::FadeTo(*icon, 1, 0.5).SetDelay(0.7).SetEase(Ease::OutCubic);
        MoveAnchoredY(Platform::UI::RectOf(icon->GetGameObject()), RewardIconShownY, 0.5).SetDelay(0.7).SetEase(Ease::OutCubic);
    }
    if (showRatingLevel) {
        if (auto* rating = rateLevelPanel.Get()) {
            // An earlier vote leaves the thanks text and hidden buttons behind.
            rating->Reset();
            MoveAnchoredY(Platform::UI::RectOf(rating->GetGameObject()), RatingShownY, 0.5)
                .SetDelay(0.7)
                .SetEase(Ease::OutCubic);
        }
    }
    Platform::UI::Button* next = nextButton.Get();
    if (next == nullptr) return;
    // The button arrives at 1.2 seconds, or at 2.2 when the rating is shown as well.
    MoveAnchoredY(Platform::UI::RectOf(next->GetGameObject()), showRatingLevel ? 10.0f : 20.0f, 0.5)
        .SetDelay(showRatingLevel ? 1.7 : 0.7)
        .SetEase(Ease::OutCubic)
        .OnComplete([this, points, maxPoints] { FillBar(points, maxPoints); });
}

void ProgressPanel::FillBar(float points, float maxPoints) {
    // Reaching the maximum exactly counts: 80 + 20 of 100 earns the reward.
    const bool shouldReward = points >= maxPoints;
    // The bar runs for a second while the reward icon flies off (or the button comes on) at once:
    // the button is usable when its own move ends, not when the bar is full.
    if (ProgressBar* bar = progressBar.Get()) bar->RefreshValue(points, 0, maxPoints, true, 1);
    Platform::UI::CanvasGroup* icon = rewardIcon.Get();
    // With an icon, the reward callback and the button wait 0.3 seconds for it to leave; without
    // one both happen at once.
    if (shouldReward && icon != nullptr) {
        GroupTweens::FadeTo(*icon, 0, 0.3).SetEase(Ease::OutCubic);
        MoveAnchoredY(Platform::UI::RectOf(icon->GetGameObject()), RewardIconRestY, 0.3)
            .SetEase(Ease::OutCubic)
            .OnComplete([this] {
                RunOnce(_rewardCallback);
                EnableNextButton();
            });
    } else {
        if (shouldReward) RunOnce(_rewardCallback);
        EnableNextButton();
    }
    // This runs as soon as the fill is started, hence before the reward callback when the icon is
    // still flying off.
    RunOnce(_completionProgressCallback, shouldReward);
}

void ProgressPanel::EnableNextButton() {
    if (auto* next = nextButton.Get()) next->SetInteractable(true);
}

void ProgressPanel::OnButtonDidClick() {
    Platform::UI::Button* next = nextButton.Get();
    // Only a panel that has finished showing leads on, and only once.
    if (next == nullptr || !next->Interactable()) return;
    // A second click during the 0.4 seconds of the slide is turned away by the check above.
    next->SetInteractable(false);
    Appendix::PlayButtonFeedback();
    auto slidAway = [this] {
        // The overlay goes off before the callback, so that a Display started there can switch it
        // on again and keep it on.
        if (auto* layer = overlay.Get()) layer->SetActive(false);
        RunOnce(_completionCallback);
    };
    Platform::UI::RectTransform* sliding = panel.Get();
    if (sliding == nullptr) {
        slidAway();
        return;
    }
    MoveAnchoredY(*sliding, -HeightOf(*sliding), 0.4).SetEase(Ease::InCubic).OnComplete(std::move(slidAway));
}

void ProgressPanel::OnVoteClicked(bool like) {
    // Not taken out when run; it stays until the next Display replaces it.
    if (_voteClickedCallback) _voteClickedCallback(like);
}

}  // namespace Vantle::UI

// The end-of-level panel: slides up with the level number, fills the points bar with what the
// level earned, flies the reward icon off when a rank is completed, may ask for a like or dislike
// of the level, and leads to the next level once all of that is over.
#pragma once

#include <functional>

#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "ui/panels/level_rating_panel.h"
#include "ui/panels/progress_bar.h"

namespace Vantle::UI {

class ProgressPanel : public Platform::Component {
public:
    using Callback = std::function<void()>;
    using FlagCallback = std::function<void(bool)>;

    Platform::Ref<Platform::UI::Button> nextButton;
    // The sliding panel, anchored and pivoted at the overlay's bottom edge.
    Platform::Ref<Platform::UI::RectTransform> panel;
    // The layer holding the panel; active while the panel is up. Not this component's object.
    Platform::Ref<Platform::GameObject> overlay;
    Platform::Ref<Platform::UI::CanvasGroup> rewardIcon;
    Platform::Ref<ProgressBar> progressBar;
    Platform::Ref<Platform::UI::Label> levelLabel;
    Platform::Ref<LevelRatingPanel> rateLevelPanel;

    // Shows the panel for the level numbered `displayRank` and animates the bar from
    // `playerPoints` to `playerPoints` + `earnedPoints` of `maxPoints`. Each callback runs at most
    // once per display; a new display cancels a running one.
    void Display(int displayRank, float earnedPoints, float playerPoints, float maxPoints, bool showRatingLevel,
                 Callback rewardCallback, Callback completionCallback, FlagCallback voteClickedCallback,
                 FlagCallback completionProgressCallback);
    // The next-level button: slides the panel away, then completionCallback.
    void OnButtonDidClick();
    // A vote of the rating question, passed on to voteClickedCallback.
    void OnVoteClicked(bool like);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reset(bool showRatingLevel);
    void CancelTweens();
    void AnimateDisplay(float points, float maxPoints, bool showRatingLevel);
    void FillBar(float points, float maxPoints);
    void EnableNextButton();
    void SubscribeVotes();

    Callback _rewardCallback;
    Callback _completionCallback;
    FlagCallback _completionProgressCallback;
    FlagCallback _voteClickedCallback;
    Platform::SubscriptionId _voteSubscription = Platform::SubscriptionId::None;
    Platform::Ref<LevelRatingPanel> _subscribedPanel;
    bool _started = false;
    // A display that came before the first frame is not undone by the first reset.
    bool _displayed = false;
};

}  // namespace Vantle::UI

/*
 * Switches the card between its resting place and a point off the screen. Toogle first cancels the
 * group's running tweens, then either puts the card in place and fades it in, or moves and turns
 * it away. Awake must have run before, since it fills the pointers that Toogle dereferences.
 */
#include "ui/panels/card_panel.h"

#include "platform/core/transform_tweens.h"
#include "platform/sequences/tween.h"
#include "ui/panels/card_place.h"
#include "ui/panels/completion.h"
#include "ui/panels/group_tweens.h"

namespace Vantle::UI {

namespace {

constexpr double ToggleDuration = 0.25;
constexpr float ThrowOffTurn = -10;

}  // namespace

void CardPanel::Awake() {
    _rectTransform = &Platform::UI::RectOf(GetGameObject());
    _canvasGroup = &GroupTweens::GroupOf(*this);
}

void CardPanel::Toogle(bool enable, std::function<void()> onComplete) {
    GroupTweens::CancelGroup(*_canvasGroup);
    if (enable) {
        Show(std::move(onComplete));
    } else {
        ThrowOff(std::move(onComplete));
    }
}

void CardPanel::Show(std::function<void()> onComplete) {
    // Undoes the position and turn of an earlier throw in one step; only the opacity is animated.
    if (auto* restingPlace = backgroundCardPanel.Get()) TakeRestingPlace(*_rectTransform, *restingPlace);
    GroupTweens::FadeTo(*_canvasGroup, 1, ToggleDuration).OnComplete(WhenSet(std::move(onComplete)));
}

void CardPanel::ThrowOff(std::function<void()> onComplete) {
    Platform::GameObject& card = GetGameObject();
    if (auto* screen = canvasRectTransform.Get()) {
        Platform::Tweens::MoveLocal(card, OffscreenPoint(*_rectTransform, *screen, 1), ToggleDuration);
    }
    // Completion hangs on the turn because the move is skipped when no screen is set. Both take
    // the same time.
    Platform::Tweens::RotateLocal(card, Platform::Vector3{0, 0, ThrowOffTurn}, ToggleDuration)
        .OnComplete(WhenSet(std::move(onComplete)));
}

}  // namespace Vantle::UI

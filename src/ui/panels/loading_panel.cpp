/*
 * Moves the loading card in and out and spins its icon. Awake caches the rect and the opacity
 * group, which the other methods use without a check, so it has to run first. Toggle cancels the
 * running tweens and then starts either FlyIn or FadeOut; Update turns the icon for as long as the
 * card's opacity is above zero.
 */
#include "ui/panels/loading_panel.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/transform_tweens.h"
#include "platform/sequences/tween.h"
#include "ui/panels/card_place.h"
#include "ui/panels/completion.h"
#include "ui/panels/group_tweens.h"

namespace Vantle::UI {

namespace {

constexpr double ToggleDuration = 0.25;
constexpr float ArrivalTurn = 10;

}  // namespace

void LoadingPanel::Awake() {
    _rectTransform = &Platform::UI::RectOf(GetGameObject());
    _canvasGroup = &GroupTweens::GroupOf(*this);
}

void LoadingPanel::Toggle(bool enable, std::function<void()> onComplete) {
    GroupTweens::CancelGroup(*_canvasGroup);
    if (enable) {
        FlyIn(std::move(onComplete));
    } else {
        FadeOut(std::move(onComplete));
    }
}

void LoadingPanel::SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }

void LoadingPanel::FlyIn(std::function<void()> onComplete) {
    Platform::GameObject& card = GetGameObject();
    // The resting place is taken before the position is read, because that position is where the
    // flight ends.
    if (auto* restingPlace = backgroundCardPanel.Get()) TakeRestingPlace(*_rectTransform, *restingPlace);
    const Platform::Vector3 restingPoint = card.GetTransform().LocalPosition();
    if (auto* screen = canvasRectTransform.Get()) {
        card.GetTransform().SetLocalPosition(OffscreenPoint(*_rectTransform, *screen, -1));
    }
    // The card arrives tilted by 10 degrees and straightens during the move.
    card.GetTransform().SetLocalEulerAngles(Platform::Vector3{0, 0, ArrivalTurn});
    // An earlier FadeOut leaves the opacity at 0.
    SetAlpha(1);
    Platform::Tweens::MoveLocal(card, restingPoint, ToggleDuration)
        .SetEase(Platform::Ease::OutExpo)
        .OnComplete(WhenSet(std::move(onComplete)));
    Platform::Tweens::RotateLocal(card, Platform::Vector3{}, ToggleDuration);
}

void LoadingPanel::FadeOut(std::function<void()> onComplete) {
    GroupTweens::FadeTo(*_canvasGroup, 0, ToggleDuration).OnComplete(WhenSet(std::move(onComplete)));
}

void LoadingPanel::Update() {
    if (_canvasGroup->Alpha() <= 0) return;
    if (Platform::UI::Image* spinning = icon.Get()) {
        Platform::Transform& turn = spinning->GetTransform();
        // The remainder keeps its sign: -350 turned by 27 more degrees is -377, which becomes -17.
        Platform::Vector3 angles = turn.LocalEulerAngles();
        // Kept within one turn so that a long wait does not wear the angle's precision away.
        angles.z = std::fmod(angles.z - rotationSpeed * Platform::Time::DeltaTime(), 360.0f);
        turn.SetLocalEulerAngles(angles);
        Platform::Engine::Current().RequestNextFrame();
    }
}

}  // namespace Vantle::UI

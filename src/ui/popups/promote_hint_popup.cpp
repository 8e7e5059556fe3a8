/*
 * Shows a hint popup with two extra pictures on its overlay, one at a given world position and an
 * arrow beside it. Display resets both, places them, opens the popup and only then starts the
 * tweens. Reset is shared by Display and OnDisable, so each showing starts from the same state and
 * no tween outlives it.
 */
#include "ui/popups/promote_hint_popup.h"

#include <utility>

#include "platform/core/transform_tweens.h"
#include "platform/sequences/tween.h"
#include "platform/ui/canvas.h"
#include "ui/popups/message_popup.h"
#include "ui/popups/popup_design.h"

namespace Vantle::UI {

namespace {

// The picture hangs on the overlay rather than the card, and its own canvas group lets it fade
// separately.
Platform::UI::CanvasGroup& Marker(Platform::GameObject& overlay, std::string name, std::string_view picture) {
    Platform::UI::Image& image =
        PopupDesign::PictureImage(overlay, std::move(name), PopupDesign::LoadSprite(picture), {0, 0}, {72, 72});
    return *image.GetGameObject().AddComponent<Platform::UI::CanvasGroup>();
}

void FadeIn(Platform::UI::CanvasGroup* group, double duration) {
    // The group is also the tween's target, which is how Reset finds and cancels the fade; the
    // lambda holds it as a plain pointer.
    Platform::Tweens::Value<float>(group, 0.0f, 1.0f, duration, [group](float alpha) { group->SetAlpha(alpha); });
}

}  // namespace

PromoteHintPopup& PromoteHintPopup::Create(Platform::GameObject& canvas) {
    auto& popup = MessagePopup::Build<PromoteHintPopup>(
        canvas, {"PromoteHintPopup", "lbl.popup.hint.title", "lbl.popup.promotehint.msg", "btn.ok", Platform::Vector2{440, 380}});
    popup.joker = &Marker(popup.GetGameObject(), "Joker", "ui/popups/hint.svg");
    popup.arrow = &Marker(popup.GetGameObject(), "Arrow", "ui/popups/arrow.svg");
    return popup;
}

void PromoteHintPopup::Display(Platform::Vector3 jokerPosition, Callback callback) {
    Reset();
    Platform::GameObject& jokerObject = joker->GetGameObject();
    jokerObject.GetTransform().SetPosition(jokerPosition);
    // The offset is added in the popup's own axes, so it scales with the canvas: a local x of 100
    // puts the arrow at 180, which is then turned back into a world position.
    const Platform::Vector3 local = GetTransform().InverseTransformPoint(jokerPosition);
    arrow->GetTransform().SetPosition(GetTransform().TransformPoint({local.x + ArrowOffset, local.y, local.z}));
    ActionPopup::Display(std::move(callback));
    Animate();
}

void PromoteHintPopup::OnDisable() { Reset(); }

void PromoteHintPopup::Reset() {
    for (auto* group : {arrow.Get(), joker.Get()}) {
        // Fades are bound to the group and scalings to its game object, so both targets need
        // cancelling.
        Platform::Tweens::CancelAll(group);
        Platform::Tweens::CancelAll(&group->GetGameObject());
        group->SetAlpha(0);
    }
    arrow->GetTransform().SetLocalScale({0, 0, 0});
    joker->GetTransform().SetLocalScale({1, 1, 1});
}

void PromoteHintPopup::Animate() {
    Platform::Tweens::Scale(arrow->GetGameObject(), 1.0f, 0.5).SetEase(Platform::Ease::OutBack, 1.2f);
    FadeIn(arrow.Get(), 0.25);
    FadeIn(joker.Get(), 0.25);
    // After one second the scale swings between the 1 set by Reset and 1.2 until it is cancelled.
    Platform::Tweens::Scale(joker->GetGameObject(), 1.2f, 0.5)
        .SetEase(Platform::Ease::OutBack)
        .SetDelay(1)
        .SetLoops(-1, Platform::LoopType::PingPong);
}

}  // namespace Vantle::UI

#include "ui/popups/action_popup.h"

#include <utility>

#include "platform/sequences/tween.h"
#include "platform/ui/canvas_group.h"
#include "ui/sound/button_feedback.h"

namespace Vantle::UI {

void ActionPopup::Display(Callback actionCallback) {
    _actionCallback = std::move(actionCallback);
    _isDisplay = true;
    if (auto* layer = overlay.Get()) {
        layer->SetActive(true);
        PlayAppearAnimation();
    }
}

void ActionPopup::Dismiss() {
    _isDisplay = false;
    _actionCallback = nullptr;
    if (auto* layer = overlay.Get()) layer->SetActive(false);
    if (destroyWhenDismissing) Platform::Destroy(&GetGameObject());
}

void ActionPopup::OnActionButtonClicked() {
    Appendix::PlayButtonFeedback();
    // Taken out before it runs, so it runs once even when it displays the popup again.
    if (Callback callback = TakeActionCallback()) callback();
    Dismiss();
}

ActionPopup::Callback ActionPopup::TakeActionCallback() { return std::exchange(_actionCallback, nullptr); }

// The overlay fades in when it has an opacity group; a popup without one simply appears.
void ActionPopup::PlayAppearAnimation() {
    auto* group = overlay->GetComponent<Platform::UI::CanvasGroup>();
    if (!group) return;
    Platform::Tweens::CancelAll(group);
    group->SetAlpha(0);
    Platform::Ref<Platform::UI::CanvasGroup> target(group);
    Platform::Tweens::Value<float>(group, 0.0f, 1.0f, AppearDuration, [target](float alpha) {
        if (auto* live = target.Get()) live->SetAlpha(alpha);
    });
}

}  // namespace Vantle::UI

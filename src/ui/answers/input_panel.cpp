#include "ui/answers/input_panel.h"

#include "platform/sequences/tween.h"

namespace Vantle::UI {

namespace {

Platform::Tween Fade(Platform::UI::CanvasGroup* group, float to, double delay) {
    if (group == nullptr) return {};
    // A fade still running from the other direction would fight this one.
    Platform::Tweens::CancelAll(group);
    return Platform::Tweens::To<float>(
               group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, to,
               InputPanel::FadeDuration)
        .SetDelay(delay);
}

// Runs the callback when the tween completes, or at once when there was nothing to fade.
void WhenDone(Platform::Tween tween, std::function<void()> onComplete) {
    if (!onComplete) return;
    if (tween.IsActive()) tween.OnComplete(std::move(onComplete));
    else onComplete();
}

}  // namespace

void InputPanel::Show(std::function<void()> onComplete) {
    Fade(canvasGroupInput.Get(), 1, 0);
    Fade(canvasGroupHintButton.Get(), 1, 0);
    Fade(canvasGroupValidateButton.Get(), 1, 0);
    WhenDone(Fade(canvasGroupVirtualKeyboard.Get(), 1, 0), std::move(onComplete));
}

void InputPanel::Dismiss(std::function<void()> onComplete) {
    Fade(canvasGroupVirtualKeyboard.Get(), 0, 0);
    Fade(canvasGroupInput.Get(), 0, DismissStagger);
    Fade(canvasGroupHintButton.Get(), 0, DismissStagger);
    WhenDone(Fade(canvasGroupValidateButton.Get(), 0, DismissStagger), std::move(onComplete));
}

}  // namespace Vantle::UI

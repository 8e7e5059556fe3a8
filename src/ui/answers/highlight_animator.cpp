/*
 * Runs a highlight as two tweens in step, a fade on the opacity group and a swelling of the
 * background. Awake finds the group and the layout that placement reads. Bounce has Prepare stop a
 * pulse still running and reset both values, then fills and places the label and starts the pair.
 */
#include "ui/answers/highlight_animator.h"

#include "platform/core/transform_tweens.h"
#include "platform/sequences/tween.h"
#include "ui/answers/overlay_placement.h"

namespace Vantle::UI {

namespace {

namespace Tweens = Platform::Tweens;

// Forward, then back to the start: the highlight swells in and fades away again.
constexpr int PingPongPasses = 2;

}  // namespace

void HighlightAnimator::Awake() {
    _canvasGroup = &OwnCanvasGroup(GetGameObject());
    _horizontalLayout = GetComponent<Platform::UI::HorizontalLayoutGroup>();
}

// The fade is registered on the group and the swelling on the background's object, so each is
// cancelled on its own target.
void HighlightAnimator::Prepare() {
    if (auto* shape = background.Get()) {
        Tweens::CancelAll(&shape->GetGameObject());
        shape->GetTransform().SetLocalScale(Platform::Vector3::Zero());
    }
    if (auto* group = _canvasGroup.Get()) {
        Tweens::CancelAll(group);
        group->SetAlpha(0);
    }
}

float HighlightAnimator::Opacity() const { return _canvasGroup ? _canvasGroup->Alpha() : 0; }

void HighlightAnimator::Bounce(const std::u16string& answer, Platform::Vector3 position, float duration, float delay,
                               std::function<void()> onComplete) {
    Prepare();
    if (auto* text = label.Get()) text->SetText(answer);
    GetTransform().SetPosition(LabelCentredAt(GetGameObject(), _horizontalLayout.Get(), position));
    if (auto* group = _canvasGroup.Get()) {
        Tweens::Value<float>(group, 0, 1, duration, [group](float a) { group->SetAlpha(a); })
            .SetEase(Platform::Ease::OutBack)
            .SetLoops(PingPongPasses, Platform::LoopType::PingPong)
            .SetDelay(delay);
    }
    // Completion hangs on the scale tween; with no background it is reported at once, whatever the
    // fade does.
    auto* shape = background.Get();
    if (shape == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    // With duration 0.2 and delay 0.1 the peak comes at 0.3 and onComplete at 0.5.
    Tweens::Scale(shape->GetGameObject(), PeakScale, duration)
        .SetEase(Platform::Ease::OutBack)
        .SetLoops(PingPongPasses, Platform::LoopType::PingPong)
        .SetDelay(delay)
        .OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
}

}  // namespace Vantle::UI

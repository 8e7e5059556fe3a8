/*
 * Each operation resets the bubble through Prepare, sets its text, width or position as needed,
 * and then runs tweens chained by their completion callbacks, ending in the caller's onComplete.
 * The operations share the group's opacity, the label's opacity, the width and the scale, and
 * Prepare resets only some of these. What it leaves alone, such as text and width, carries over
 * into the next operation.
 */
#include "ui/answers/answer_animator.h"

#include "platform/core/transform_tweens.h"
#include "platform/sequences/tween.h"
#include "ui/answers/overlay_placement.h"

namespace Vantle::UI {

namespace {

using Platform::Ease;
namespace Tweens = Platform::Tweens;

// Shares of the duration d taken by each step of the operations.
constexpr double PopShare = 0.5;
// The shares used by each operation add up to 1, so a change to one needs another to balance it.
// DisplayAndShrink takes 0.5 + 0.2 + 0.1 + 0.2, ExpandAndHide takes 0.2 + 0.1 + 0.2 + 0.5, and a
// hiding MoveTo takes 0.8 + 0.2.
constexpr double PauseShare = 0.2;
constexpr double TextFadeShare = 0.1;
constexpr double WidthShare = 0.2;
constexpr double HidingFlightShare = 0.8;
constexpr double FlightFadeShare = 0.2;

// The callback is optional, and calling an empty std::function would throw.
void Finish(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}

}  // namespace

void AnswerAnimator::Awake() {
    _canvasGroup = &OwnCanvasGroup(GetGameObject());
    _horizontalLayout = GetComponent<Platform::UI::HorizontalLayoutGroup>();
}

void AnswerAnimator::Prepare() {
    // Tweens are started on two owners, the game object and the canvas group. Both have to be
    // cancelled, or an old fade would go on writing the opacity during the next operation.
    Tweens::CancelAll(&GetGameObject());
    if (auto* group = _canvasGroup.Get()) {
        Tweens::CancelAll(group);
        group->SetAlpha(0);
    }
    // ExpandAndHide ends at scale 0; without this reset a following MoveTo would fly an invisible
    // bubble.
    GetTransform().SetLocalScale(Platform::Vector3::One());
    ShowTrail(false);
}

float AnswerAnimator::Opacity() const { return _canvasGroup ? _canvasGroup->Alpha() : 0; }

float AnswerAnimator::GetLayoutMaxWidth() const {
    const float text = label ? label->PreferredWidth() : 0;
    const Platform::UI::HorizontalLayoutGroup* layout = _horizontalLayout.Get();
    return text + (layout ? layout->padding.left + layout->padding.right : 0);
}

// Kept at 0 or above because SetWidth takes a negative number to mean "fit the text".
float AnswerAnimator::MinWidth() const { return layoutElement ? std::max(0.0f, layoutElement->minWidth) : 0; }

// A negative width unsets the preferred width: the bubble fits its text.
void AnswerAnimator::SetWidth(float width) {
    if (auto* element = layoutElement.Get()) element->preferredWidth = width;
    // The rect cannot take the negative marker, so it gets the fitted width worked out from the
    // label.
    Platform::UI::RectOf(GetGameObject()).SetSizeWithCurrentAnchors(Platform::UI::Axis::Horizontal, width < 0 ? GetLayoutMaxWidth() : width);
}

void AnswerAnimator::SetLabelOpacity(float opacity) {
    if (auto* text = label.Get()) text->SetColor(text->GetColor().WithAlpha(opacity));
}

void AnswerAnimator::ShowTrail(bool shown) {
    Platform::TrailRenderer* ribbon = trail.Get();
    if (ribbon == nullptr) return;
    // Cleared before emission changes, so that the ribbon of an earlier flight does not show up in
    // the next one.
    ribbon->Clear();
    ribbon->SetEmitting(shown);
    ribbon->SetEnabled(shown);
}

Platform::Vector3 AnswerAnimator::Placed(Platform::Vector3 position) const {
    return LabelCentredAt(GetGameObject(), _horizontalLayout.Get(), position);
}

void AnswerAnimator::PlaceAt(Platform::Vector3 position) { GetTransform().SetPosition(Placed(position)); }

void AnswerAnimator::DisplayAndShrink(const std::u16string& answer, Platform::Vector3 position, float duration, float delay,
                                      std::function<void()> onComplete) {
    Prepare();
    if (auto* text = label.Get()) text->SetText(answer);
    SetLabelOpacity(1);
    // Has to follow SetText, since the fitted width is measured from the label's current text.
    SetWidth(-1);
    PlaceAt(position);
    GetTransform().SetLocalScale(Platform::Vector3::Zero());
    Platform::GameObject* self = &GetGameObject();
    const double d = duration;
    if (auto* group = _canvasGroup.Get()) {
        Tweens::Value<float>(group, 0, 1, PopShare * d, [group](float a) { group->SetAlpha(a); }).SetEase(Ease::OutBack).SetDelay(delay);
    }
    // The chain hangs on the scale tween and not on the fade, so it also runs to its end without a
    // canvas group. The caller's delay is applied to this first step alone; later steps start when
    // the one before completes.
    Tweens::Scale(*self, 1, PopShare * d).SetEase(Ease::OutBack).SetDelay(delay).OnComplete([this, self, d, onComplete] {
        Tweens::Value<float>(self, 1, 0, TextFadeShare * d, [this](float a) { SetLabelOpacity(a); })
            .SetDelay(PauseShare * d)
            .OnComplete([this, self, d, onComplete] {
                const float min = MinWidth();
                const float max = GetLayoutMaxWidth();
                // v runs from 1 to 0, so the width goes from max to min: with min 64 and max 152,
                // v = 0.5 gives 108.
                Tweens::Value<float>(self, 1, 0, WidthShare * d, [this, min, max](float v) { SetWidth(min + (max - min) * v); })
                    .SetEase(Ease::InOutSine)
                    .OnComplete([onComplete] { Finish(onComplete); });
            });
    });
}

void AnswerAnimator::ExpandAndHide(const std::u16string& answer, Platform::Vector3 position, float duration, float delay,
                                   std::function<void()> onComplete) {
    Prepare();
    if (auto* text = label.Get()) text->SetText(answer);
    SetLabelOpacity(0);
    // Opaque at once, so the empty pill is already visible during the delay.
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1);
    SetWidth(MinWidth());
    PlaceAt(position);
    Platform::GameObject* self = &GetGameObject();
    const double d = duration;
    const float min = MinWidth();
    // Measured after the new text is set, so the pill grows to the width of this answer and not of
    // the previous one.
    const float max = GetLayoutMaxWidth();
    Tweens::Value<float>(self, 0, 1, WidthShare * d, [this, min, max](float v) { SetWidth(min + (max - min) * v); })
        .SetEase(Ease::InOutSine)
        .SetDelay(delay)
        .OnComplete([this, self, d, onComplete] {
            Tweens::Value<float>(self, 0, 1, TextFadeShare * d, [this](float a) { SetLabelOpacity(a); }).OnComplete([this, self, d, onComplete] {
                if (auto* group = _canvasGroup.Get()) {
                    Tweens::Value<float>(group, 1, 0, PopShare * d, [group](float a) { group->SetAlpha(a); })
                        .SetEase(Ease::InBack)
                        .SetDelay(PauseShare * d);
                }
                // Runs beside the fade with the same pause and length, and alone carries the
                // completion. InBack first moves away from its target, so the bubble swells a
                // little before it shrinks.
                Tweens::Scale(*self, 0, PopShare * d).SetEase(Ease::InBack).SetDelay(PauseShare * d).OnComplete([onComplete] {
                    Finish(onComplete);
                });
            });
        });
}

// Text, label opacity and width are left as they are, so after DisplayAndShrink it is the empty
// pill that flies. The trail stays on after the flight until the next Prepare.
void AnswerAnimator::MoveTo(Platform::Vector3 position, float duration, float delay, bool hideWhenFinished,
                            std::function<void()> onComplete) {
    Prepare();
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1);
    ShowTrail(true);
    const double d = duration;
    const double flight = hideWhenFinished ? HidingFlightShare * d : d;
    // The target is worked out once, at the call; the flight does not follow a cell that moves
    // later.
    Tweens::Move(GetGameObject(), Placed(position), flight)
        .SetEase(Ease::InOutQuad)
        .SetDelay(delay)
        .OnComplete([this, d, hideWhenFinished, onComplete] {
            Platform::UI::CanvasGroup* group = _canvasGroup.Get();
            // Without a group there is nothing to fade, and the callback comes straight after the
            // flight.
            if (!hideWhenFinished || group == nullptr) {
                Finish(onComplete);
                return;
            }
            Tweens::Value<float>(group, 1, 0, FlightFadeShare * d, [group](float a) { group->SetAlpha(a); })
                .SetEase(Ease::InCirc)
                .OnComplete([onComplete] { Finish(onComplete); });
        });
}

}  // namespace Vantle::UI

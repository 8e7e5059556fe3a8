/*
 * Shows a congratulation title that grows in, rests and fades away. Reveal hides and places it
 * through Reset, chooses icon and text through Refresh, and starts the growth, whose completion
 * calls Leave. Awake must have run before any of this, because Reset dereferences the opacity
 * group cached there.
 */
#include "ui/feedback/title_animator.h"

#include "framework/localisation/localizer.h"
#include "platform/core/random.h"
#include "platform/core/transform_tweens.h"
#include "ui/panels/group_tweens.h"
#include "ui/feedback/picture_spot.h"
#include "ui/panels/completion.h"

namespace Vantle::UI {

namespace {

using Korvane::Core::Localization::Localizer;
using Platform::Ease;
namespace Fx = GroupTweens;

// The two shares add up to 1, so the whole run lasts delay + duration + pause. With duration 2,
// delay 0.5 and pause 1 the title grows from 0.5 to 1.4, rests until 2.4 and is gone at 3.5.
constexpr double GrowShare = 0.45;
constexpr double LeaveShare = 0.55;
constexpr float Rise = 40;

}  // namespace

void TitleAnimator::Awake() {
    _canvasGroup = &Fx::GroupOf(*this);
    _verticalLayout = GetComponent<Platform::UI::VerticalLayoutGroup>();
}

float TitleAnimator::Spacing() const { return _verticalLayout != nullptr ? _verticalLayout->spacing : 0; }

void TitleAnimator::Reset() {
    // Cancelled first, since a tween left from an earlier reveal would overwrite the opacity and
    // scale set below.
    Fx::CancelGroup(*_canvasGroup);
    // The resting place is taken in the parent's space, so a moved card moves it too.
    const Platform::Vector3 spot = PictureSpot(backgroundCardPanel.Get(), picture.Get());
    GetTransform().SetPosition(spot);
    // Read back only after the world position is set, because Leave moves the title along its
    // local y from here.
    _initialLocalPosition = GetTransform().LocalPosition();
    _canvasGroup->SetAlpha(0);
    GetTransform().SetLocalScale(Platform::Vector3::Zero());
}

void TitleAnimator::Prepare() { Reset(); }

void TitleAnimator::Refresh(bool isLastAnswer) {
    std::u16string text;
    if (isLastAnswer) {
        if (auto* image = icon.Get()) image->SetSprite(successIconSprite);
        text = Localizer::String(successTitleSprite);
    } else {
        if (auto* image = icon.Get()) image->SetSprite(validIconSprite);
        // With no keys the text stays empty, which clears the previous title. Nothing prevents the
        // same key from being drawn twice in a row.
        if (!validTitleSprites.empty()) {
            const auto count = static_cast<std::int32_t>(validTitleSprites.size());
            text = Localizer::String(validTitleSprites[static_cast<std::size_t>(Platform::Random::Range(0, count))]);
        }
    }
    if (auto* shown = title.Get()) shown->SetText(std::move(text));
    if (_verticalLayout != nullptr) _verticalLayout->spacing = isLastAnswer ? SuccessSpacing : ValidSpacing;
}

void TitleAnimator::Reveal(bool isLastAnswer, float duration, float delay, float pause, std::function<void()> onComplete) {
    // The zero opacity and scale set here keep the title invisible until the delay has passed.
    Reset();
    Refresh(isLastAnswer);
    const double d = duration;
    Fx::Fade(*_canvasGroup, 0, 1, GrowShare * d).SetDelay(delay).SetEase(Ease::OutBack);
    Fx::ScaleFrom(GetGameObject(), 0, 1, GrowShare * d)
        .SetDelay(delay)
        .SetEase(Ease::OutBack)
        .OnComplete([this, duration, pause, done = std::move(onComplete)]() mutable {
            Leave(duration, pause, std::move(done));
        });
}

void TitleAnimator::Leave(float duration, float pause, std::function<void()> onComplete) {
    const double d = duration;
    // The pause counts from the end of the growth. Fade and movement share the same delay and
    // length, so the callback on the movement comes when both are done.
    Fx::FadeTo(*_canvasGroup, 0, LeaveShare * d).SetDelay(pause).SetEase(Ease::InCirc);
    Platform::Tweens::MoveLocalY(GetGameObject(), _initialLocalPosition.y - Rise, LeaveShare * d)
        .SetDelay(pause)
        .SetEase(Ease::InCirc)
        .OnComplete(WhenSet(std::move(onComplete)));
}

}  // namespace Vantle::UI

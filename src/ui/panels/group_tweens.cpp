/*
 * Builds tweens for group opacity and uniform object scale, and cancels them by target. Opacity
 * tweens are registered on the CanvasGroup and scale tweens on the GameObject, which is why
 * CancelGroup has to cancel both. The setters hold raw pointers, so the target must live as long
 * as its tween.
 */
#include "ui/panels/group_tweens.h"

#include "platform/core/transform_tweens.h"

namespace Vantle::UI::GroupTweens {

Platform::Tween Fade(Platform::UI::CanvasGroup& group, float from, float to, double duration) {
    Platform::UI::CanvasGroup* faded = &group;
    return Platform::Tweens::Value<float>(faded, from, to, duration, [faded](float alpha) { faded->SetAlpha(alpha); });
}

Platform::Tween FadeTo(Platform::UI::CanvasGroup& group, float to, double duration) {
    Platform::UI::CanvasGroup* faded = &group;
    // The getter lets the tween read its start value itself, so an interrupted fade goes on from
    // where it stands.
    return Platform::Tweens::To<float>(
        faded, [faded] { return faded->Alpha(); }, [faded](float alpha) { faded->SetAlpha(alpha); }, to, duration);
}

Platform::Tween ScaleFrom(Platform::GameObject& object, float from, float to, double duration) {
    Platform::Transform* scaled = &object.GetTransform();
    return Platform::Tweens::Value<float>(&object, from, to, duration, [scaled](float scale) {
        scaled->SetLocalScale({scale, scale, scale});
    });
}

void CancelGroup(Platform::UI::CanvasGroup& group) {
    Platform::Tweens::CancelAll(&group);
    Platform::Tweens::CancelAll(&group.GetGameObject());
}

Platform::UI::CanvasGroup& GroupOf(Platform::Component& component) {
    if (auto* group = component.GetComponent<Platform::UI::CanvasGroup>()) return *group;
    return *component.GetGameObject().AddComponent<Platform::UI::CanvasGroup>();
}

}  // namespace Vantle::UI::GroupTweens

/*
 * Puts a narrow, clear image on a button as a child and moves it across with a tween. AddTo builds
 * the band and stores it in the component; Play takes it from there and drives its position and
 * alpha from one shared progress value.
 */
#include "ui/popups/shine_effect.h"

#include <cmath>
#include <numbers>

#include "platform/sequences/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Vantle::UI {

namespace {

constexpr float BandWidth = 26;

}  // namespace

ShineEffect& ShineEffect::AddTo(Platform::GameObject& button) {
    auto* effect = button.AddComponent<ShineEffect>();
    Platform::GameObject& band = Platform::UI::CreateUIObject("Shine", button);
    Platform::UI::RectTransform& rect = Platform::UI::RectOf(band);
    rect.SetAnchors({0, 0}, {0, 1});
    // The anchors stretch vertically, so the height is relative: the band is 26 wide and 8 shorter
    // than the button.
    rect.SetSizeDelta({BandWidth, -8});
    rect.SetAnchoredPosition({0, 0});
    auto* image = band.AddComponent<Platform::UI::Image>();
    image->SetColor({1, 1, 1, 0});
    image->SetRaycastTarget(false);
    effect->_band = image;
    return *effect;
}

void ShineEffect::Play() {
    auto* image = _band.Get();
    if (!image) return;
    ++_playCount;
    // A replay cancels the running sweep first, so that two tweens don't write to the same band.
    Platform::Tweens::CancelAll(image);
    const float width = Platform::UI::RectOf(GetGameObject()).Size().x;
    Platform::UI::RectTransform* rect = &Platform::UI::RectOf(image->GetGameObject());
    // The band brightens towards the middle of its way and fades at both edges.
    Platform::Tweens::Value<float>(image, 0.0f, 1.0f, SweepDuration, [image, rect, width](float share) {
        // On a button 200 wide, share 0.5 puts the band at 100 with alpha 0.55.
        rect->SetAnchoredPosition({share * width, 0});
        const auto glow = static_cast<float>(std::sin(static_cast<double>(share) * std::numbers::pi));
        image->SetColor({1, 1, 1, 0.55f * glow});
    }).OnComplete([image] { image->SetColor({1, 1, 1, 0}); });
}

}  // namespace Vantle::UI

// The loading card: flies in from the upper left while the next level loads, with a spinning icon,
// and fades out when the level is ready.
#pragma once

#include <functional>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Vantle::UI {

class LoadingPanel : public Platform::Component {
public:
    // The image that spins while the card is visible.
    Platform::Ref<Platform::UI::Image> icon;
    // Degrees per second, clockwise.
    float rotationSpeed = 270;
    Platform::Ref<Platform::UI::RectTransform> backgroundCardPanel;
    Platform::Ref<Platform::UI::RectTransform> canvasRectTransform;

    // Flies the card in (0.25 s) or fades it out (0.25 s); onComplete at the end.
    void Toggle(bool enable, std::function<void()> onComplete = {});
    void SetAlpha(float alpha);
    float Alpha() const { return _canvasGroup->Alpha(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void FlyIn(std::function<void()> onComplete);
    void FadeOut(std::function<void()> onComplete);

    Platform::UI::RectTransform* _rectTransform = nullptr;
    Platform::UI::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Vantle::UI

// The congratulation title over the level's picture: an icon over a localised title that grows
// in, holds, and drifts up as it fades. The last answer of a level gets the success title.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

class TitleAnimator : public Platform::Component {
public:
    static constexpr float ValidSpacing = -50;
    static constexpr float SuccessSpacing = -55;

    Platform::Ref<Platform::UI::Image> icon;
    // The title, written in the player's language rather than drawn into a picture.
    Platform::Ref<Platform::UI::Label> title;
    std::optional<Platform::UI::Sprite> validIconSprite;
    // Localisation keys of the titles a found answer draws from.
    std::vector<std::string> validTitleSprites;
    std::optional<Platform::UI::Sprite> successIconSprite;
    // Localisation key of the title of a level's last answer.
    std::string successTitleSprite;
    Platform::Ref<Platform::UI::RectTransform> picture;
    Platform::Ref<Platform::UI::RectTransform> backgroundCardPanel;
    Platform::Ref<Platform::UI::RectTransform> canvas;

    // Hidden at the resting place, tweens cancelled.
    void Prepare();
    // The success icon and title with −55 spacing for the last answer; otherwise the valid icon,
    // a title drawn at random and −50 spacing.
    void Refresh(bool isLastAnswer);
    // After `delay` grows in (0.45·d), holds for `pause`, then fades while rising 40 (0.55·d);
    // onComplete when the rise ends.
    void Reveal(bool isLastAnswer, float duration, float delay, float pause, std::function<void()> onComplete = {});
    // The spacing between icon and title shown now.
    float Spacing() const;

protected:
    void Awake() override;

private:
    void Reset();
    void Leave(float duration, float pause, std::function<void()> onComplete);

    Platform::UI::CanvasGroup* _canvasGroup = nullptr;
    Platform::UI::VerticalLayoutGroup* _verticalLayout = nullptr;
    Platform::Vector3 _initialLocalPosition{};
};

}  // namespace Vantle::UI

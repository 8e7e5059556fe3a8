// The card's content: the level's picture, its theme and the level number on a coloured badge.
#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "ui/panels/theme_style.h"

namespace Vantle::UI {

class PicturePanel : public Platform::Component {
public:
    Platform::Ref<Platform::UI::Image> picture;
    // The theme.
    Platform::Ref<Platform::UI::Label> label;
    // The badge behind the level number.
    Platform::Ref<Platform::UI::Image> levelBackground;
    Platform::Ref<Platform::UI::Label> levelLabel;
    // Holds the level number.
    Platform::Ref<Platform::UI::RectTransform> levelIndicator;

    // Empties both texts and the picture and hides them with the level number.
    void Clear();
    // Shows the level: the theme in the style's font material, the level number, the badge
    // colour, then the style's picture; onLoaded runs as soon as the picture is set (before the
    // next frame).
    void Refresh(std::u16string theme, int levelOrder, const Models::ThemeStyle& style, std::function<void()> onLoaded);

protected:
    // Starts empty (unless a level came first); Start rather than activation, so that the
    // design's references are set.
    void Start() override;

private:
    void ShowContent(bool shown);

    // A level shown before the first frame is not wiped by the first clear.
    bool _refreshed = false;
};

}  // namespace Vantle::UI

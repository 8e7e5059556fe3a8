// The look of one level's title: how the theme is written, the level's picture and the colour of
// the badge behind the level number. The game screen holds a set of them and picks one per level.
#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/ui/fonts.h"
#include "platform/ui/sprite.h"

namespace Vantle::Models {

// What a font material gives a label: its face and its colour.
struct FontMaterial {
    Platform::UI::Font font;
    Platform::Color color{1, 1, 1, 1};
};

struct ThemeStyle {
    FontMaterial fontMaterial;
    std::optional<Platform::UI::Sprite> backgroundSprite;
    Platform::Color backgroundColor{1, 1, 1, 1};
};

}  // namespace Vantle::Models

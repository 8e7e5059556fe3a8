// A sprite: a rectangle of a picture with a pivot and optional nine-slice borders.
#pragma once

#include <string>

#include "platform/render/render_picture.h"
#include "platform/core/vector.h"

namespace Platform::UI {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // from the picture's top-left corner
    bool operator==(const PixelRect&) const = default;
};

// Border widths in picture pixels that keep their size when a sliced image stretches.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
    std::string name;
    Picture picture;
    PixelRect rect;              // the part of the picture shown
    Vector2 pivot{0.5f, 0.5f};   // fraction of the rect, from its bottom-left corner
    SliceBorder border;

    // A sprite covering the whole picture, pivot at the centre.
    static Sprite Whole(Picture picture, std::string name = {}) {
        Sprite sprite;
        sprite.name = std::move(name);
        sprite.rect = {0, 0, picture.Width(), picture.Height()};
        sprite.picture = std::move(picture);
        return sprite;
    }
    Vector2 Size() const { return {static_cast<float>(rect.width), static_cast<float>(rect.height)}; }
    bool Empty() const { return picture.Empty() || rect.width <= 0 || rect.height <= 0; }
};

}  // namespace Platform::UI

/*
 * Draws a sprite as one quad or as a grid of nine, and a plain coloured quad when there is nothing
 * to show. Draw settles the colour and the area, then picks the way; each way ends in
 * DrawLocalQuad with the part of the picture given as fractions of its size.
 */
#include "platform/ui/image.h"

#include <algorithm>

namespace Platform::UI {

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = Rect();
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, sprite_->Size().x);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, sprite_->Size().y);
}

void Image::Draw(const DrawContext& context, float groupAlpha) {
    const Pixel color = DrawColor(groupAlpha);
    UI::Rect area = Rect().GetRect();
    if (sprite_ && sprite_->rect.width == 0 && !sprite_->picture.Empty()) {
        // A picture filled after the sprite was made (a video frame): show all of it.
        sprite_->rect = {0, 0, sprite_->picture.Width(), sprite_->picture.Height()};
    }
    if (!sprite_ || sprite_->Empty()) {
        DrawLocalQuad(context, area, color, nullptr, {0, 0, 1, 1});
        return;
    }
    // A sliced image whose sprite has no border falls through to the single quad, where aspect can
    // still be preserved.
    if (type_ == ImageType::Sliced && sprite_->border.Any()) {
        DrawSliced(context, area, color);
        return;
    }
    if (preserveAspect_) {
        const Vector2 size = sprite_->Size();
        // The smaller ratio fits the whole sprite: 100 × 50 in a 200 × 200 area scales by 2 to 200
        // × 100, centred with 50 free above and below.
        const float scale = std::min(area.width / size.x, area.height / size.y);
        const Vector2 shown = size * scale;
        area = {area.x + (area.width - shown.x) / 2, area.y + (area.height - shown.y) / 2, shown.x, shown.y};
    }
    const Picture& picture = sprite_->picture;
    const auto w = static_cast<float>(picture.Width());
    const auto h = static_cast<float>(picture.Height());
    const PixelRect& r = sprite_->rect;
    // In a picture 128 wide, a part at x 32 with width 64 runs from 0.25 to 0.75.
    DrawLocalQuad(context, area, color, &picture,
                  {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h, static_cast<float>(r.x + r.width) / w,
                   static_cast<float>(r.y + r.height) / h});
}

void Image::DrawSliced(const DrawContext& context, const UI::Rect& area, Pixel color) {
    const Sprite& sprite = *sprite_;
    const Picture& picture = sprite.picture;
    const auto w = static_cast<float>(picture.Width());
    const auto h = static_cast<float>(picture.Height());
    const PixelRect& r = sprite.rect;
    // Borders shrink together when the rectangle is smaller than both of them.
    const float fitX = std::min(1.0f, area.width / std::max(sprite.border.left + sprite.border.right, 1e-3f));
    // Borders of 20 and 20 in a length of 30 give 0.75, so each takes 15 and the middle shrinks to
    // nothing, which DrawLocalQuad skips. The small floor avoids dividing by zero when an axis has
    // no border.
    const float fitY = std::min(1.0f, area.height / std::max(sprite.border.bottom + sprite.border.top, 1e-3f));
    // Four edges bound three columns, and likewise three rows from the bottom up.
    const std::array<float, 4> xs{area.x, area.x + sprite.border.left * fitX,
                                  area.x + area.width - sprite.border.right * fitX, area.x + area.width};
    const std::array<float, 4> ys{area.y, area.y + sprite.border.bottom * fitY,
                                  area.y + area.height - sprite.border.top * fitY, area.y + area.height};
    const auto left = static_cast<float>(r.x);
    const auto right = static_cast<float>(r.x + r.width);
    const auto top = static_cast<float>(r.y);
    const auto bottom = static_cast<float>(r.y + r.height);
    // Uses the full borders, not the shrunk ones, so a squeezed border still shows all of its
    // pixels.
    const std::array<float, 4> us{left / w, (left + sprite.border.left) / w, (right - sprite.border.right) / w, right / w};
    // Picture rows run downwards while the rectangle's y runs upwards.
    const std::array<float, 4> vs{bottom / h, (bottom - sprite.border.bottom) / h, (top + sprite.border.top) / h, top / h};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const UI::Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Row 0 is the bottom one, so its upper edge, vs[1], is passed first as the top of the
            // picture part.
            DrawLocalQuad(context, cell, color, &picture, {us[column], vs[row + 1], us[column + 1], vs[row]});
        }
    }
}

}  // namespace Platform::UI

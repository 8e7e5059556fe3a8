// Shows a sprite (or a plain colour without one) over its rectangle, tinted by its colour:
// stretched, sliced (borders keep their size) or with its aspect preserved.
#pragma once

#include <optional>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace Platform::UI {

enum class ImageType { Simple, Sliced };

class Image : public Graphic {
public:
    const std::optional<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // Sizes the rectangle to the sprite's own size in pixels (nothing without a sprite).
    void SetNativeSize();

    void Draw(const DrawContext& context, float groupAlpha) override;
    float PreferredWidth() override { return sprite_ ? sprite_->Size().x : 0; }
    float PreferredHeight() override { return sprite_ ? sprite_->Size().y : 0; }

private:
    void DrawSliced(const DrawContext& context, const UI::Rect& area, Pixel color);

    std::optional<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
};

}  // namespace Platform::UI

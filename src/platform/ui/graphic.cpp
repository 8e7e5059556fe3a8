/*
 * Holds what the graphics share: mixing their colours and turning a local rectangle into a quad
 * for the renderer.
 */
#include "platform/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

Pixel ToPixel(Color color) {
    auto channel = [](float value) {
        // Rounds to nearest: 0.5 gives 127.5 and so 128, while 1.2 is clamped to 255.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void Graphic::Awake() { RectOf(GetGameObject()); }

RectTransform& Graphic::Rect() const { return RectOf(GetGameObject()); }

Pixel Graphic::DrawColor(float groupAlpha) const {
    // Clamping comes after the multiplication, so a tint above 1 can brighten: 0.5 × 1.5 is 0.75.
    return ToPixel({color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
                    color_.a * stateTint_.a * groupAlpha});
}

void Graphic::DrawLocalQuad(const DrawContext& context, const UI::Rect& area, Pixel color, const Picture* picture,
                            std::array<float, 4> uv) const {
    if (color.a == 0 || area.width == 0 || area.height == 0) return;
    const Transform& transform = GetTransform();
    auto corner = [&](float x, float y, float u, float v) {
        // Corners are transformed one by one, so rotation and scale apply, then y is flipped: 900
        // on a 960 high screen becomes 60.
        return context.ToVertex(transform.TransformPoint({x, y, 0}), color, u, v);
    };
    const std::array<Vertex, 4> quad{corner(area.x, area.y + area.height, uv[0], uv[1]),
                                     corner(area.x + area.width, area.y + area.height, uv[2], uv[1]),
                                     corner(area.x + area.width, area.y, uv[2], uv[3]),
                                     corner(area.x, area.y, uv[0], uv[3])};
    context.renderer.DrawQuad(quad, picture);
}

}  // namespace Platform::UI

// Something an interface object draws: a colour, whether the pointer can hit it, and the drawing
// itself. Drawing happens in hierarchy order (parents first, later siblings on top).
#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/render/render.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

// One drawing pass: the renderer and what is needed to turn world points into its logical pixels.
struct DrawContext {
    Renderer& renderer;
    float screenHeight;
    float density;
    // A world point as the renderer's logical pixel (y down).
    Vertex ToVertex(Vector3 world, Pixel color, float u, float v) const {
        return Vertex{world.x, screenHeight - world.y, color, u, v};
    }
};

// Colour with channels clamped to 0..1, as 8-bit.
Pixel ToPixel(Color color);

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether the pointer stops at this graphic (and reaches the handlers above it).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // A multiplier that controls such as buttons apply to show their state.
    void SetStateTint(Color tint) { stateTint_ = tint; }

    RectTransform& Rect() const;

    // Draws with the opacity of the groups above multiplied in.
    virtual void Draw(const DrawContext& context, float groupAlpha) = 0;

    // Layout sizes of the graphic's own content (preferred size); negative: no opinion.
    virtual float PreferredWidth() { return -1; }
    virtual float PreferredHeight() { return -1; }

protected:
    void Awake() override;
    // The colour to draw with: own colour × state tint, alpha × groups.
    Pixel DrawColor(float groupAlpha) const;
    // Draws `picture` (or plain colour) over the local rectangle `area`, showing the picture's
    // part `uv` = {u0, v0, u1, v1} (v from the top).
    void DrawLocalQuad(const DrawContext& context, const UI::Rect& area, Pixel color, const Picture* picture,
                       std::array<float, 4> uv) const;

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Platform::UI

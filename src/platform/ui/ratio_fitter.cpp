/*
 * Turns the ratio into a size with the rectangle's own setters, taking the current size or the
 * parent's as the given side; a disabled fitter or a ratio of zero or less changes nothing.
 */
#include "platform/ui/ratio_fitter.h"

#include "platform/ui/rect_transform.h"

namespace Platform::UI {

void AspectRatioFitter::Fit() const {
    if (!Enabled() || aspectRatio <= 0) return;
    RectTransform& rect = RectOf(GetGameObject());
    const Vector2 size = rect.Size();
    switch (aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rect.SetSizeWithCurrentAnchors(Axis::Vertical, size.x / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(Axis::Horizontal, size.y * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const Vector2 parent = rect.ParentSize();
            // Covering picks the opposite side from fitting. In a 400 by 200 parent at ratio 1,
            // fitting gives 200 by 200 and covering 400 by 400.
            const bool heightLimits = (parent.y * aspectRatio < parent.x) != (aspectMode == AspectMode::EnvelopeParent);
            const Vector2 wanted = heightLimits ? Vector2{parent.y * aspectRatio, parent.y}
                                                : Vector2{parent.x, parent.x / aspectRatio};
            // With anchors spanning the parent, the size delta is the difference from the parent's
            // size.
            rect.SetAnchors(Vector2::Zero(), Vector2::One());
            rect.SetSizeDelta(wanted - parent);
            rect.SetAnchoredPosition(Vector2::Zero());
            return;
        }
    }
}

}  // namespace Platform::UI

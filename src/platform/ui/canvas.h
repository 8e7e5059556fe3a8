// The root of an interface tree: a screen-space overlay whose rectangle is the whole screen in
// logical pixels. Canvases draw in order of their sorting order, then of creation.
#pragma once

#include "platform/ui/rect_transform.h"

namespace Platform::UI {

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Component {
public:
    RenderMode Mode() const { return RenderMode::ScreenSpaceOverlay; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Logical pixels per canvas unit (always 1: the logical area is the canvas).
    float ScaleFactor() const { return 1; }

    // Sizes the canvas rectangle to the screen (layout calls it before every pass).
    void FitScreen();

    // Brings every canvas's layout up to date now (sizes, layout groups, fitters), so rect sizes
    // read afterwards are current.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;

private:
    int sortingOrder_ = 0;
};

// A new object with a canvas, optionally under `parent`.
GameObject& CreateCanvas(std::string name = "Canvas", GameObject* parent = nullptr);
// A new interface object with a rectangle under `parent`.
GameObject& CreateUIObject(std::string name, GameObject& parent);

}  // namespace Platform::UI

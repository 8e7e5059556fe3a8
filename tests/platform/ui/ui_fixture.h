// A headless engine with one full-screen canvas, for the interface tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/host/headless_host.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace UiTest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Platform::UI::Screen::SetSize(540, 960);
        canvas = &Platform::UI::CreateCanvas();
    }

    // A child rectangle with explicit anchors, pivot, position and size.
    Platform::UI::RectTransform& Child(Platform::GameObject& parent, Platform::Vector2 anchorMin,
                                       Platform::Vector2 anchorMax, Platform::Vector2 pivot,
                                       Platform::Vector2 position, Platform::Vector2 size) {
        auto& rect = Platform::UI::RectOf(Platform::UI::CreateUIObject("child", parent));
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    Platform::HeadlessHost host;
    Platform::GameObject* canvas = nullptr;
};

}  // namespace UiTest

/*
 * Checks how UI rectangles follow the safe area of a 540 by 960 screen with a notch of 60 at the
 * top. The fitter writes the area into its anchors as fractions of the screen, while the container
 * shifts the offsets of a stretched rectangle, and both act during a stepped frame. Size and notch
 * are global settings, so the fixture sets them before a test and again after it. The last test
 * runs without the fixture and reads what Device reports on a desktop.
 */
#include <gtest/gtest.h>

#include "framework/engine_fixture.h"
#include "framework/util/device.h"
#include "framework/util/safe_area_container.h"
#include "framework/util/safe_area_fitter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace {

using Platform::Vector2;
using Platform::UI::RectOf;
namespace Screen = Platform::UI::Screen;

class SafeAreaTest : public FrameworkTests::EngineTest {
protected:
    SafeAreaTest() {
        Screen::SetSize(540, 960);
        Screen::SetNotchTop(60);
    }
    // Tests change the notch and even set the size to zero, and Screen would carry that into the
    // next test.
    ~SafeAreaTest() override {
        Screen::SetSize(540, 960);
        Screen::SetNotchTop(-1);
    }

    // A rectangle stretched over the whole canvas.
    static Platform::GameObject& Stretched(const char* name, Platform::GameObject& parent) {
        Platform::GameObject& object = Platform::UI::CreateUIObject(name, parent);
        // With anchors on the parent's corners and no size delta, both offsets start at zero, so a
        // later offset is the container's own doing.
        RectOf(object).SetAnchors({0, 0}, {1, 1});
        RectOf(object).SetSizeDelta({0, 0});
        return object;
    }

    Platform::GameObject& canvas = Platform::UI::CreateCanvas();
};

TEST_F(SafeAreaTest, TheFitterAnchorsToTheSafeAreaAndRefitsAfterAChange) {
    Platform::GameObject& panel = Platform::UI::CreateUIObject("panel", canvas);
    panel.AddComponent<Ombrel::Tools::SafeAreaFitter>();
    host.StepFrame();
    EXPECT_EQ(RectOf(panel).AnchorMin(), (Vector2{0, 0}));
    // The y axis points up, so the notch lowers only the upper anchor: (960 - 60) / 960 = 0.9375.
    EXPECT_EQ(RectOf(panel).AnchorMax(), (Vector2{1, 900.0f / 960.0f}));

    Screen::SetNotchTop(0);
    // The fitter isn't told of the change; it has to notice it during the frame.
    host.StepFrame();
    EXPECT_EQ(RectOf(panel).AnchorMax(), (Vector2{1, 1}));

    // A screen with no size leaves the anchors as they were rather than dividing by zero.
    Screen::SetSize(0, 0);
    host.StepFrame();
    EXPECT_EQ(RectOf(panel).AnchorMax(), (Vector2{1, 1}));
}

TEST_F(SafeAreaTest, OnlyASafeAreaAboveTheBottomEdgeCountsAsATopSafeArea) {
    // The notch of 60 is at the top, yet the answer is false, because the safe area still begins
    // at the bottom edge.
    EXPECT_FALSE(Ombrel::Tools::SafeAreaFitter::HasTopSafeArea());
}

TEST_F(SafeAreaTest, TheContainerCoversExactlyTheSafeArea) {
    Platform::GameObject& parent = Stretched("parent", canvas);
    Platform::GameObject& container = Stretched("container", parent);
    container.AddComponent<Korvane::Core::UI::SafeAreaContainer>();
    Platform::UI::Canvas::ForceUpdateCanvases();
    host.StepFrame();
    EXPECT_EQ(RectOf(container).OffsetMin(), (Vector2{0, 0}));
    // The offset is measured from the upper right anchor, so -60 pulls the top edge down by the
    // height of the notch.
    EXPECT_EQ(RectOf(container).OffsetMax(), (Vector2{0, -60}));
}

TEST_F(SafeAreaTest, TheContainerOutsideACanvasStaysAsItIs) {
    // The fixture's canvas exists as well, but it isn't an ancestor of this container and so must
    // not be used.
    Platform::GameObject& root = *Platform::GameObject::Create("no canvas");
    Platform::GameObject& container = Stretched("container", root);
    container.AddComponent<Korvane::Core::UI::SafeAreaContainer>();
    host.StepFrame();
    EXPECT_EQ(RectOf(container).OffsetMax(), (Vector2{0, 0}));
}

TEST(Device, ADesktopIsAComputerWithoutNotch) {
    using Korvane::Core::Utilities::Device;
    EXPECT_EQ(Device::Type(), Device::DeviceType::Computer);
    EXPECT_FALSE(Device::OnSmartphone() || Device::OnTablet() || Device::OniPhoneX());
    EXPECT_FALSE(Device::Name().empty());
    EXPECT_EQ(Device::Height(), Screen::Height());
    EXPECT_EQ(Device::Width(), Screen::Width());
}

}  // namespace

/*
 * Checks where UI rectangles land on a 540 by 960 screen whose origin is the lower left corner.
 * The tests build rectangles through the fixture's Child, under the canvas or under one another,
 * change them, and compare world corners, offsets or screen points with numbers worked out by
 * hand. Corner 0 is the lower left and corner 2 the upper right. Where a parent is resized,
 * ForceUpdateCanvases has to run before the child's corners are read, since that is the step that
 * lets layout catch up.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/canvas.h"
#include "ui_fixture.h"

namespace {

using Platform::Vector2;
using Platform::Vector3;
using Platform::UI::Axis;

class RectTransformTest : public UiTest::UiFixture {};

// Compares x and y within a thousandth, as the corners come out of float arithmetic; z is left out
// of the comparison.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, CanvasCoversTheScreenWithItsCentreAtTheScreenCentre) {
    auto& rect = Platform::UI::RectOf(*canvas);
    EXPECT_EQ(rect.Size(), (Vector2{540, 960}));
    const auto corners = rect.GetWorldCorners();
    ExpectNear(corners[0], {0, 0, 0});
    ExpectNear(corners[2], {540, 960, 0});
}

// The position is that of the pivot, measured from the anchors, and the size is added to the span
// between the anchors. "Stretched with margins" spans 540 by 960, so a size of (-40, -60) gives
// 500 by 900, centred: corners (20, 30) and (520, 930).
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Vector3 lowerLeft, upperRight;  // world corners expected
};

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheCornersInWorldSpace) {
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 0}, {320, 505, 0}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 890, 0}, {110, 940, 0}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 0}, {520, 930, 0}},
        {"bottom strip, pivot bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {0, 5, 0}, {540, 85, 0}},
        {"right edge, pivot right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {60, 60}, {472, 450, 0}, {532, 510, 0}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rect = Child(*canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        const auto corners = rect.GetWorldCorners();
        ExpectNear(corners[0], c.lowerLeft);
        ExpectNear(corners[2], c.upperRight);
        // Reading the position back checks that it is still relative to the anchors and has not
        // turned into a world position.
        EXPECT_NEAR(rect.AnchoredPosition().x, c.position.x, 1e-3f);
        EXPECT_NEAR(rect.AnchoredPosition().y, c.position.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    auto& rect = Child(*canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.SetOffsetMin({10, 20});
    // The upper offset counts from the upper right anchor, so insets are negative: 540 - 30 = 510
    // and 960 - 40 = 920. The lower corner must stay at (10, 20), where the call before put it.
    rect.SetOffsetMax({-30, -40});
    const auto corners = rect.GetWorldCorners();
    ExpectNear(corners[0], {10, 20, 0});
    ExpectNear(corners[2], {510, 920, 0});
    EXPECT_EQ(rect.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect.OffsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheParentCarryToWorldAndScreenPoints) {
    auto& parent = Child(*canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto& child = Child(parent.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {10, 10});
    // (50, 0) doubled is 100 to the right, then turned a quarter anticlockwise: straight up.
    ExpectNear(child.LocalToWorld({0, 0, 0}), {270, 580, 0});
    // The point lies 10 above the child's centre at (270, 580). Undoing the quarter turn makes
    // that 10 along local x, and undoing the doubled scale makes it 5.
    const Vector2 local = child.ScreenToLocal({270, 590});
    EXPECT_NEAR(local.x, 5, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // On the screen the child's 10 by 10 becomes a 20 by 20 square, from (260, 570) to (280, 590).
    EXPECT_TRUE(child.ContainsScreenPoint({275, 585}));
    EXPECT_FALSE(child.ContainsScreenPoint({290, 580}));
}

TEST_F(RectTransformTest, AnchoredPositionSurvivesAParentResize) {
    auto& parent = Child(*canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto& child = Child(parent.GetGameObject(), {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20});
    // The parent grows about its centred pivot, so its right edge moves from 370 to 420. The child
    // hangs on the upper right corner and must follow, still 5 inside it.
    parent.SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
    Platform::UI::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(child.AnchoredPosition().x, -5, 1e-3f);
    ExpectNear(child.GetWorldCorners()[2], {270 + 150 - 5, 480 + 50 - 5, 0});
}

struct SameFrameCase {
    const char* name;
    std::function<void(Platform::UI::RectTransform&)> change;
};

// A child changed in the frame its parent was resized, before layout has followed the resize,
// ends where the same change made after layout puts it.
TEST_F(RectTransformTest, AChildChangedInTheFrameItsParentWasResizedEndsWhereItWouldAfterLayout) {
    using Platform::UI::RectTransform;
    const SameFrameCase cases[] = {
        {"resized", [](RectTransform& rect) { rect.SetSizeWithCurrentAnchors(Axis::Vertical, 30); }},
        {"pivot moved", [](RectTransform& rect) { rect.SetPivot({0.5f, 0}); }},
        {"anchors set", [](RectTransform& rect) { rect.SetAnchors({0.5f, 0.72f}, {0.5f, 0.72f}); }},
        {"lower offset moved", [](RectTransform& rect) { rect.SetOffsetMin({-15, -10}); }},
        {"upper offset moved", [](RectTransform& rect) { rect.SetOffsetMax({10, 16}); }},
    };
    for (const SameFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = Child(*canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        // The zoom bubble's icon: anchored at a point of the bubble.
        auto& changedAtOnce = Child(parent.GetGameObject(), {0.5f, 0.72f}, {0.5f, 0.72f}, {0.5f, 0.5f}, {0, 0}, {20, 20});
        auto& changedAfterLayout = Child(parent.GetGameObject(), {0.5f, 0.72f}, {0.5f, 0.72f}, {0.5f, 0.5f}, {0, 0}, {20, 20});
        // Lowers the bottom edge by 40, making the parent 140 high. Measured from the parent's
        // centre, the children's anchor moves from 0.22 * 100 = 22 to 0.22 * 140 = 30.8, so until
        // layout runs their transforms still reflect the old height.
        parent.SetOffsetMin({-50, -90});
        // This change has to come before the layout pass and its twin's after it; with both on the
        // same side the comparison would prove nothing.
        c.change(changedAtOnce);
        Platform::UI::Canvas::ForceUpdateCanvases();
        c.change(changedAfterLayout);
        Platform::UI::Canvas::ForceUpdateCanvases();
        for (std::size_t corner = 0; corner < 4; ++corner) {
            ExpectNear(changedAtOnce.GetWorldCorners()[corner], changedAfterLayout.GetWorldCorners()[corner]);
        }
        EXPECT_EQ(changedAtOnce.AnchoredPosition(), changedAfterLayout.AnchoredPosition());
        Platform::Destroy(&parent.GetGameObject());
    }
}

TEST_F(RectTransformTest, SafeAreaIsTheScreenLessTheSimulatedNotch) {
    Platform::UI::Screen::SetNotchTop(44);
    // Read while the notch is still 44 high. The notch is taken off the top, and y counts from the
    // bottom, so y stays 0 and the height becomes 960 - 44 = 916.
    const auto area = Platform::UI::Screen::SafeArea();
    Platform::UI::Screen::SetNotchTop(-1);
    EXPECT_EQ(area, (Platform::UI::Rect{0, 0, 540, 916}));
}

}  // namespace

/*
 * Checks the sizes and positions that layout groups and aspect fitters give to rectangles, with no
 * display involved. A test builds a group on the fixture's canvas, adds children, runs the layout
 * over the whole canvas by hand and then reads the results. Settings are written straight into the
 * components, so the layout has to run after the last change and before the first check.
 */
#include <gtest/gtest.h>

#include "platform/ui/ratio_fitter.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "ui_fixture.h"

namespace {

using Platform::Vector2;
using namespace Platform::UI;

class LayoutTest : public UiTest::UiFixture {
protected:
    RectTransform& Group(Vector2 size) { return Child(*canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, size); }

    // The starting size of 10 by 10 and the centred anchors differ from the results the tests
    // expect, so a child the layout never touched would show up. With flexible left at -1 a child
    // takes no share of spare width.
    RectTransform& Element(RectTransform& parent, float preferredWidth, float preferredHeight, float flexible = -1) {
        auto& rect = Child(parent.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto* element = rect.GetGameObject().AddComponent<LayoutElement>();
        element->preferredWidth = preferredWidth;
        element->preferredHeight = preferredHeight;
        element->flexibleWidth = flexible;
        return rect;
    }

    // Lower-left corner of a rectangle relative to its parent's lower-left corner.
    static Vector2 Corner(const RectTransform& rect) {
        // Measuring from the parent's corner takes out where the group itself lies on the canvas.
        // The parent must have a RectTransform, since the result is used unchecked.
        const auto parent = rect.GetGameObject().Parent()->GetComponent<RectTransform>()->GetWorldCorners()[0];
        const auto own = rect.GetWorldCorners()[0];
        return {own.x - parent.x, own.y - parent.y};
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesPreferredWidthsWithPaddingAndSpacing) {
    auto& group = Group({300, 100});
    auto* layout = group.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout->padding = {10, 10, 5, 5};
    layout->spacing = 4;
    layout->childControlWidth = layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::MiddleLeft;
    auto& a = Element(group, 50, 20);
    auto& b = Element(group, 70, 40);
    UpdateLayout(*canvas);
    EXPECT_EQ(a.Size(), (Vector2{50, 20}));
    EXPECT_EQ(b.Size(), (Vector2{70, 40}));
    // Padding of 5 below plus half the free height, (90 - 20) / 2 = 35, gives 40. The second child
    // starts at 10 + 50 + 4 = 64 and, being 40 high, at 5 + 25 = 30.
    EXPECT_EQ(Corner(a), (Vector2{10, 40}));  // centred in the 90 high inner area
    EXPECT_EQ(Corner(b), (Vector2{64, 30}));
    const LayoutSizes measured = layout->Measure(Axis::Horizontal);
    EXPECT_EQ(measured.preferred, 10 + 50 + 4 + 70 + 10);
}

TEST_F(LayoutTest, FlexibleChildrenShareTheSpaceLeftAndShrinkTowardsTheirMinimum) {
    auto& group = Group({200, 50});
    auto* layout = group.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout->childControlWidth = true;
    layout->childForceExpandWidth = false;
    auto& fixed = Element(group, 50, 10);
    auto& flexible = Element(group, 50, 10, 1);
    UpdateLayout(*canvas);
    EXPECT_EQ(fixed.Size().x, 50);
    // Both children prefer 50, which leaves 100 of the 200 spare; the flexible child takes it all.
    EXPECT_EQ(flexible.Size().x, 150);

    // The preferred widths now need 100 but only 60 is there. The minimums take 40, and the
    // remaining 20 is split evenly because both children can grow by the same 30, so each ends at
    // 30.
    group.SetSizeWithCurrentAnchors(Axis::Horizontal, 60);
    fixed.GetGameObject().GetComponent<LayoutElement>()->minWidth = 20;
    flexible.GetGameObject().GetComponent<LayoutElement>()->minWidth = 20;
    UpdateLayout(*canvas);
    EXPECT_EQ(fixed.Size().x, 30);
    EXPECT_EQ(flexible.Size().x, 30);
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndSkipsInactiveAndIgnoredChildren) {
    auto& group = Group({100, 300});
    auto* layout = group.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childControlWidth = layout->childControlHeight = true;
    layout->childForceExpandHeight = false;
    auto& first = Element(group, 40, 30);
    auto& hidden = Element(group, 40, 30);
    hidden.GetGameObject().SetActive(false);
    auto& ignored = Element(group, 40, 30);
    ignored.GetGameObject().GetComponent<LayoutElement>()->ignoreLayout = true;
    auto& second = Element(group, 40, 50);
    UpdateLayout(*canvas);
    EXPECT_EQ(Corner(first), (Vector2{0, 270}));
    // The first child's bottom is at 300 - 30 = 270; a gap of 10 and a height of 50 lead to 210.
    // The skipped children add neither height nor spacing.
    EXPECT_EQ(Corner(second), (Vector2{0, 210}));
    EXPECT_EQ(first.Size().x, 100);  // force-expanded across
    EXPECT_EQ(layout->Measure(Axis::Vertical).preferred, 30 + 10 + 50);
}

TEST_F(LayoutTest, FixedSizeChildrenAreAlignedWhenTheGroupDoesNotControlThem) {
    auto& group = Group({200, 50});
    auto* layout = group.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::LowerRight;
    auto& a = Child(group.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 10});
    UpdateLayout(*canvas);
    EXPECT_EQ(a.Size(), (Vector2{30, 10}));
    // The right edges meet, so x is 200 - 30 = 170, although the child's own anchors would centre
    // it.
    EXPECT_EQ(Corner(a), (Vector2{170, 0}));
}

TEST_F(LayoutTest, ALabelsPreferredWidthDrivesItsLayoutCell) {
    auto& group = Group({500, 60});
    auto* layout = group.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout->childControlWidth = true;
    layout->childForceExpandWidth = false;
    auto& labelRect = Child(group.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* label = labelRect.GetGameObject().AddComponent<Label>();
    label->SetText(u"WWWW");
    UpdateLayout(*canvas);
    // More than 40 shows that the text was really measured and that the cell did not just keep its
    // starting width of 10.
    EXPECT_GT(label->PreferredWidth(), 40);
    EXPECT_FLOAT_EQ(labelRect.Size().x, label->PreferredWidth());
}

TEST_F(LayoutTest, AspectRatioFitterFollowsOneSideOrFitsTheParent) {
    struct Case {
        AspectMode mode;
        Vector2 expected;
    };
    // The ratio is width over height, and the rectangle starts at 200 by 50 on a 540 by 960
    // canvas. Fitting inside is limited by the width, 540 / 2 = 270; covering the canvas is led by
    // the height, 960 * 2 = 1920.
    const Case cases[] = {{AspectMode::WidthControlsHeight, {200, 100}},
                          {AspectMode::HeightControlsWidth, {100, 50}},
                          {AspectMode::FitInParent, {540, 270}},
                          {AspectMode::EnvelopeParent, {1920, 960}}};
    for (const Case& c : cases) {
        auto& rect = Child(*canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50});
        auto* fitter = rect.GetGameObject().AddComponent<AspectRatioFitter>();
        fitter->aspectMode = c.mode;
        fitter->aspectRatio = 2;
        UpdateLayout(*canvas);
        EXPECT_NEAR(rect.Size().x, c.expected.x, 1e-3f) << static_cast<int>(c.mode);
        EXPECT_NEAR(rect.Size().y, c.expected.y, 1e-3f) << static_cast<int>(c.mode);
    }
}

}  // namespace

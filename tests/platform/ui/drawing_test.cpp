/*
 * Builds small scenes on a canvas, captures them through displays without a window and compares
 * single pixels with the colours the layout should give. Scene positions count upwards from the
 * lower left while picture rows run downwards, so samples of canvas scenes go through one helper
 * that flips the row. The letterbox test works on a bare renderer instead and reads target pixels
 * directly.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ui/canvas_group.h"
#include "platform/ui/display.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui_fixture.h"

namespace {

using Platform::Color;
using Platform::Pixel;
using Platform::Picture;
using Platform::Vector2;
using namespace Platform::UI;

class DrawingTest : public UiTest::UiFixture {
protected:
    DrawingTest() : display(Display::CreateOffscreen(host.GetEngine(), 540, 960, 1)) {
        display->SetBackground(Color::Black());
    }

    // Both anchors and the pivot sit at the lower left, so corner is the offset of the box's own
    // lower-left corner from its parent's, and size is its full width and height.
    Image& Box(Platform::GameObject& parent, Vector2 corner, Vector2 size, Color color) {
        auto& rect = Child(parent, {0, 0}, {0, 0}, {0, 0}, corner, size);
        auto* image = rect.GetGameObject().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }

    // The pixel at a screen point (y up), in a capture whose rows run downwards.
    static Pixel At(const Picture& picture, int x, int y) { return picture.At(x, picture.Height() - 1 - y); }

    // Allows two steps per channel for rounding: half of white over black is 127.5, so 127 and 128
    // both pass. Alpha is not compared.
    static void ExpectColor(Pixel actual, Pixel expected) {
        EXPECT_NEAR(actual.r, expected.r, 2);
        EXPECT_NEAR(actual.g, expected.g, 2);
        EXPECT_NEAR(actual.b, expected.b, 2);
    }

    std::unique_ptr<Display> display;
};

TEST_F(DrawingTest, ShapesLandWhereTheirRectanglesAreWithGroupOpacityAndSprites) {
    Box(*canvas, {100, 100}, {200, 100}, Color(1, 0, 0));
    Box(*canvas, {250, 150}, {100, 100}, Color(0, 0, 1));  // drawn later, so on top
    auto& faded = Child(*canvas, {0, 0}, {0, 0}, {0, 0}, {0, 600}, {100, 100}).GetGameObject();
    faded.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box(faded, {0, 0}, {100, 100}, Color::White());
    Picture checker(2, 1);
    checker.Set(0, 0, {0, 255, 0, 255});
    checker.Set(1, 0, {255, 255, 0, 255});
    Image& sprite = Box(*canvas, {300, 400}, {10, 10}, Color::White());
    sprite.SetSprite(Sprite::Whole(checker));
    // The native size is replaced at once, so two texels stretch over 100 by 50; x 310 and 390 lie
    // far from their join at 350.
    sprite.SetNativeSize();
    sprite.Rect().SetSizeDelta({100, 50});

    const Picture shot = display->Capture();
    ASSERT_EQ(shot.Width(), 540);
    ExpectColor(At(shot, 150, 120), {255, 0, 0, 255});
    ExpectColor(At(shot, 280, 200), {0, 0, 255, 255});
    ExpectColor(At(shot, 320, 120), {0, 0, 0, 255});
    ExpectColor(At(shot, 50, 650), {128, 128, 128, 255});
    ExpectColor(At(shot, 310, 425), {0, 255, 0, 255});
    ExpectColor(At(shot, 390, 425), {255, 255, 0, 255});
}

TEST_F(DrawingTest, ScreenshotFileHoldsWhatTheDisplayShows) {
    Box(*canvas, {0, 0}, {540, 480}, Color(0, 1, 0));
    // The process id keeps parallel runs apart. Nothing here creates the directory, so the save
    // has to make it if it is missing.
    const auto file = std::filesystem::temp_directory_path() / ("vantle-ui-test-" + std::to_string(::getpid())) / "shot.png";
    ASSERT_TRUE(display->SaveScreenshot(file));
    const auto loaded = Picture::Load(file);
    // Comes before the check on the load, so a failed load leaves no files behind.
    std::filesystem::remove_all(file.parent_path());
    ASSERT_TRUE(loaded.has_value());
    ExpectColor(At(*loaded, 10, 10), {0, 255, 0, 255});
    ExpectColor(At(*loaded, 10, 900), {0, 0, 0, 255});
}

TEST_F(DrawingTest, HighDensityDrawsTheSameLayoutWithMorePixels) {
    auto sharp = Display::CreateOffscreen(host.GetEngine(), 540, 960, 2);
    sharp->SetBackground(Color::Black());
    Box(*canvas, {100, 100}, {50, 50}, Color(1, 0, 0));
    const Picture shot = sharp->Capture();
    ASSERT_EQ(shot.Width(), 1080);
    // The box spans 100 to 150 in layout units, so 200 to 300 in pixels; at density 1 this point
    // would miss it.
    ExpectColor(At(shot, 210, 210), {255, 0, 0, 255});
    ExpectColor(At(shot, 310, 210), {0, 0, 0, 255});
}

TEST_F(DrawingTest, LabelTextIsDrawnInItsColourInsideItsBox) {
    auto& rect = Child(*canvas, {0, 0}, {0, 0}, {0, 0}, {20, 800}, {500, 100});
    auto* label = rect.GetGameObject().AddComponent<Label>();
    label->SetText(u"<color=#00FF00>████</color>████");
    label->SetFontSize(40);
    label->SetColor(Color(1, 0, 0));
    label->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    const Picture shot = display->Capture();
    // Eight equal blocks change colour at half the width, so a quarter and three quarters hit the
    // middle of each colour.
    const float half = label->PreferredWidth() / 2;
    ExpectColor(At(shot, 20 + static_cast<int>(half * 0.5f), 850), {0, 255, 0, 255});
    ExpectColor(At(shot, 20 + static_cast<int>(half * 1.5f), 850), {255, 0, 0, 255});
    ExpectColor(At(shot, 20 + static_cast<int>(half * 2) + 20, 850), {0, 0, 0, 255});
}

TEST_F(DrawingTest, SlicedImagesKeepTheirBordersWhileTheMiddleStretches) {
    Picture nine(6, 6, {255, 0, 0, 255});  // a red frame two pixels wide around green
    for (int y = 2; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) nine.Set(x, y, {0, 255, 0, 255});
    }
    Sprite sprite = Sprite::Whole(nine);
    // Stretched evenly, the red edge would be 200 * 2 / 6, about 67 pixels wide, and x 104 would
    // still be red.
    sprite.border = {2, 2, 2, 2};
    Image& image = Box(*canvas, {100, 100}, {200, 100}, Color::White());
    image.SetSprite(sprite);
    image.SetType(ImageType::Sliced);
    const Picture shot = display->Capture();
    ExpectColor(At(shot, 101, 150), {255, 0, 0, 255});  // left border, still two pixels
    ExpectColor(At(shot, 104, 150), {0, 255, 0, 255});  // the middle starts right after it
    ExpectColor(At(shot, 200, 198), {255, 0, 0, 255});  // top border
    ExpectColor(At(shot, 200, 150), {0, 255, 0, 255});
}

TEST(Letterbox, AWiderTargetCentresTheLogicalAreaBetweenBlackBars) {
    // The smaller of 1200 / 540 and 960 / 960 sets the scale, 1. The area is then 540 wide and the
    // other 660 pixels form two bars of 330, so target x 330 is logical 0.
    auto renderer = Platform::Renderer::CreateOffscreen(1200, 960);
    ASSERT_NE(renderer, nullptr);
    renderer->SetLogicalArea({540, 960});
    EXPECT_FLOAT_EQ(renderer->Density(), 1);
    const auto corner = renderer->TargetToLogical(330, 0);
    EXPECT_FLOAT_EQ(corner[0], 0);
    EXPECT_FLOAT_EQ(corner[1], 0);
    renderer->BeginFrame({0, 0, 255, 255});
    const Picture shot = renderer->ReadPixels();
    EXPECT_EQ(shot.At(100, 500), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(shot.At(600, 500), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(shot.At(1100, 500), (Pixel{0, 0, 0, 255}));
}

}  // namespace

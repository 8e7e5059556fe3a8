// What frames cost: a frame that changes nothing draws nothing, a change on top of a still
// screen draws little, and what is drawn from the kept part is what a whole drawing shows.
// The frame statistics count it and write it down.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/frame_stats.h"
#include "platform/ui/display.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui_fixture.h"

namespace {

using Platform::Color;
using Platform::Picture;
using Platform::Vector2;
namespace FrameStats = Platform::FrameStats;
using namespace Platform::UI;

class FrameCostTest : public UiTest::UiFixture {
protected:
    FrameCostTest() : display(Display::CreateOffscreen(host.GetEngine(), 540, 960, 1)) {
        Picture stripes(4, 4, {40, 60, 90, 255});
        for (int x = 0; x < 4; ++x) stripes.Set(x, x, {200, 120, 40, 160});
        Box({0, 0}, {540, 960}, Color::White()).SetSprite(Sprite::Whole(stripes));
        for (int row = 0; row < 6; ++row) {
            Box({20, 100 + 120.0f * static_cast<float>(row)}, {500, 90}, Color(0.3f, 0.4f, 0.8f, 0.7f));
        }
        auto& text = Child(*canvas, {0, 0}, {0, 0}, {0, 0}, {40, 700}, {400, 60});
        label = text.GetGameObject().AddComponent<Label>();
        label->SetText(u"Still text");
        label->SetFontSize(30);
        moving = &Box({0, 0}, {80, 80}, Color(1, 0.9f, 0.2f, 0.8f));
    }

    Image& Box(Vector2 corner, Vector2 size, Color color) {
        auto* image = Child(*canvas, {0, 0}, {0, 0}, {0, 0}, corner, size).GetGameObject().AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }

    // Moves the box on top and steps one frame (the display draws it).
    void MoveOnTop(float x) {
        moving->Rect().SetAnchoredPosition({x, 300});
        host.StepFrame();
    }

    static bool SamePixels(const Picture& a, const Picture& b) {
        return a.Width() == b.Width() && a.Height() == b.Height() &&
               std::memcmp(a.Bytes(), b.Bytes(), static_cast<std::size_t>(a.Width() * a.Height() * 4)) == 0;
    }

    std::unique_ptr<Display> display;
    Label* label = nullptr;
    Image* moving = nullptr;
};

TEST_F(FrameCostTest, AStillFrameDrawsNothingAndAChangeOnTopDrawsLittle) {
    host.StepFrame();
    const std::int64_t whole = FrameStats::Last().drawCalls;
    EXPECT_GT(whole, 8);
    host.StepFrame();
    EXPECT_EQ(FrameStats::Last().drawCalls, 0);
    EXPECT_FALSE(display->GetRenderer().PresentedLastFrame());
    for (int step = 1; step <= 4; ++step) MoveOnTop(10.0f * static_cast<float>(step));
    // The still screen comes back in one copy, then the box is drawn on it.
    EXPECT_EQ(FrameStats::Last().drawCalls, 2);
    EXPECT_TRUE(display->GetRenderer().PresentedLastFrame());
}

TEST_F(FrameCostTest, DrawingFromTheKeptPartShowsWhatAWholeDrawingShows) {
    for (int step = 0; step < 6; ++step) MoveOnTop(15.0f * static_cast<float>(step));
    label->SetText(u"Changed text");  // under the box: the kept part is drawn again
    host.StepFrame();
    for (int step = 6; step < 10; ++step) MoveOnTop(15.0f * static_cast<float>(step));
    const Picture kept = display->GetRenderer().ReadPixels();

    auto fresh = Display::CreateOffscreen(host.GetEngine(), 540, 960, 1);
    EXPECT_TRUE(SamePixels(kept, fresh->Capture()));
}

TEST_F(FrameCostTest, TextIsShapedOnlyWhenItChanges) {
    host.StepFrame();
    host.StepFrame();
    EXPECT_EQ(FrameStats::Last().textRunsShaped, 0);
    label->SetText(u"Other words");
    host.StepFrame();
    EXPECT_GT(FrameStats::Last().textRunsShaped, 0);
    EXPECT_GT(FrameStats::Last().texturesUploaded, 0);
}

TEST_F(FrameCostTest, ARecordingWritesEveryFrameThenItsSummary) {
    const auto file = std::filesystem::temp_directory_path() / ("vantle-frame-stats-" + std::to_string(::getpid()) + ".csv");
    {
        FrameStats::Recording recording(file);
        ASSERT_TRUE(recording.IsOpen());
        const FrameStats::Recording second(file.string() + ".second");
        EXPECT_FALSE(second.IsOpen());
        for (int frame = 0; frame < 5; ++frame) host.StepFrame();
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 1U + 5U + 3U);
    EXPECT_EQ(lines[0], "frame,update_ms,layout_ms,draw_ms,draw_calls,textures_uploaded,text_runs_shaped");
    EXPECT_EQ(lines[6].substr(0, 7), "median,");
    EXPECT_EQ(lines[7].substr(0, 4), "p99,");
    EXPECT_EQ(lines[8].substr(0, 4), "max,");
    // The first frame draws the whole screen; the maximum says so.
    std::istringstream max(lines[8]);
    std::vector<std::string> cells;
    for (std::string cell; std::getline(max, cell, ',');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 7U);
    EXPECT_GT(std::stod(cells[4]), 8);
}

}  // namespace

// One frame of a 300-element interface drawn off-screen: layout brought up to date, then every
// image and label drawn by the software renderer (the slowest target we have). Target: < 2 ms.
// A frame that changes nothing draws nothing: its cost is the layout and the list of calls.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/base/text.h"
#include "platform/host/headless_host.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"

namespace {

using namespace Platform;
using namespace Platform::UI;

// 30 rows in a vertical layout, each a horizontal layout of 4 cells (an image with a label):
// 30 + 30 × 4 × 2 + the root = 271 objects, plus 29 free images on top = 300.
void BuildInterface(GameObject& canvas) {
    GameObject& list = CreateUIObject("List", canvas);
    RectTransform& listRect = RectOf(list);
    listRect.SetAnchors(Vector2::Zero(), Vector2::One());
    listRect.SetSizeDelta(Vector2::Zero());
    auto* column = list.AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->spacing = 2;
    for (int row = 0; row < 30; ++row) {
        GameObject& line = CreateUIObject("Row", list);
        auto* cells = line.AddComponent<HorizontalLayoutGroup>();
        cells->childControlWidth = cells->childControlHeight = true;
        cells->spacing = 4;
        for (int cell = 0; cell < 4; ++cell) {
            GameObject& box = CreateUIObject("Cell", line);
            box.AddComponent<Image>()->SetColor(Color(0.2f + 0.02f * static_cast<float>(row), 0.4f, 0.8f));
            box.AddComponent<LayoutElement>()->flexibleWidth = 1;
            GameObject& text = CreateUIObject("Label", box);
            RectTransform& textRect = RectOf(text);
            textRect.SetAnchors(Vector2::Zero(), Vector2::One());
            textRect.SetSizeDelta(Vector2::Zero());
            auto* label = text.AddComponent<Label>();
            label->SetFontSize(16);
            label->SetText(Text::ToUtf16("Cell " + std::to_string(row * 4 + cell)));
        }
    }
    for (int i = 0; i < 29; ++i) {
        GameObject& free = CreateUIObject("Badge", canvas);
        RectTransform& rect = RectOf(free);
        rect.SetSizeDelta({24, 24});
        rect.SetAnchoredPosition({static_cast<float>(i * 16 - 230), 400});
        free.AddComponent<Image>()->SetColor(Color(1, 0.8f, 0.2f, 0.8f));
    }
}

void UiFrame(benchmark::State& state) {
    HeadlessHost host;
    auto display = Display::CreateOffscreen(host.GetEngine(), 540, 960, 1);
    BuildInterface(CreateCanvas());
    display->Draw();  // first frame rasterises the labels; later frames reuse them
    for (auto _ : state) {
        display->GetRenderer().Invalidate();
        display->Draw();
    }
    state.counters["triangles"] = display->GetRenderer().TrianglesThisFrame();
}
BENCHMARK(UiFrame)->Unit(benchmark::kMillisecond);

void UiFrameUnchanged(benchmark::State& state) {
    HeadlessHost host;
    auto display = Display::CreateOffscreen(host.GetEngine(), 540, 960, 1);
    BuildInterface(CreateCanvas());
    display->Draw();
    for (auto _ : state) display->Draw();
}
BENCHMARK(UiFrameUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace

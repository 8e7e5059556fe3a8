/*
 * Ties the engine's frames to a renderer. Pointer and key calls only queue input; the frame hook
 * later passes the keys to Input and replays the pointer events through the event system, while
 * the render hook lays out, draws and presents. Frames and captures share one drawing path,
 * Render, which publishes the screen size and density before layout because text is measured from
 * them.
 */
#include "platform/ui/display.h"

#include <cmath>

#include "platform/core/frame_stats.h"
#include "platform/ui/activity.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/layout.h"
#include "platform/ui/screen.h"

namespace Platform::UI {

Display::Display(Engine& engine, std::unique_ptr<Renderer> renderer) : engine_(engine), renderer_(std::move(renderer)) {
    RefreshScreenSize();
    // The second callback tells whether a frame is wanted: input is queued or an activity asked
    // for one.
    frameHook_ = engine_.AddFrameHook([this] { DeliverInput(); }, [this] { return HasPendingInput() || Activity::FrameRequested(); });
    renderHook_ = engine_.AddRenderHook([this] { Draw(); });
}

// Both hooks capture `this`, so they must be gone before the members are; the engine has to
// outlive the display.
Display::~Display() {
    engine_.RemoveHook(frameHook_);
    engine_.RemoveHook(renderHook_);
}

namespace {

std::unique_ptr<Renderer> OffscreenRenderer(LogicalArea area, float density) {
    // Rounded to whole target pixels: 333 logical at density 1.5 is 499.5, so 500.
    auto renderer = Renderer::CreateOffscreen(static_cast<int>(std::lround(static_cast<float>(area.width) * density)),
                                              static_cast<int>(std::lround(static_cast<float>(area.height) * density)));
    if (renderer) renderer->SetLogicalArea(area);
    return renderer;
}

}  // namespace

std::unique_ptr<Display> Display::CreateOffscreen(Engine& engine, int width, int height, float density) {
    auto renderer = OffscreenRenderer({width, height}, 1);
    if (!renderer) return nullptr;
    auto display = std::make_unique<Display>(engine, std::move(renderer));
    display->captureDensity_ = density > 0 ? density : 1;
    // The constructor published the renderer's density while captureDensity_ was still 0, so it is
    // published again now.
    display->RefreshScreenSize();
    return display;
}

void Display::RefreshScreenSize() {
    const LogicalArea area = renderer_->Logical();
    Screen::SetSize(static_cast<float>(area.width), static_cast<float>(area.height));
    Screen::SetDensity(captureDensity_ > 0 ? captureDensity_ : renderer_->Density());
}

void Display::PointerDown(Vector2 screen) { pending_.push_back({PointerKind::Down, screen}); }
void Display::PointerMove(Vector2 screen) { pending_.push_back({PointerKind::Move, screen}); }
void Display::PointerUp(Vector2 screen) { pending_.push_back({PointerKind::Up, screen}); }
void Display::KeyPressed(Input::KeyCode key) { keys_.keys.push_back(key); }
void Display::TextTyped(std::u16string text) { keys_.text += text; }

void Display::DeliverInput() {
    Activity::BeginFrame();
    // Runs even without input, because an empty set is what clears the previous frame's keys.
    Input::BeginFrame(std::move(keys_));
    // A moved-from string has no guaranteed content, and leftovers would keep HasPendingInput
    // true.
    keys_ = {};
    if (pending_.empty()) return;
    // Handlers see the layout as it is drawn.
    LayOut();
    // Emptied before any handler runs, so an event queued by a handler waits for the next frame
    // instead of changing the list being walked.
    const auto pending = std::move(pending_);
    pending_.clear();
    for (const PointerInput& input : pending) {
        switch (input.kind) {
            case PointerKind::Down: events_.PointerDown(input.screen); break;
            case PointerKind::Move: events_.PointerMove(input.screen); break;
            case PointerKind::Up: events_.PointerUp(input.screen); break;
        }
    }
}

void Display::Draw() {
    Render(*renderer_);
    renderer_->Present();
}

void Display::LayOut() {
    const FrameStats::PhaseScope layout(FrameStats::Phase::Layout);
    for (GameObject* root : RootCanvasesInOrder()) UpdateLayout(*root);
}

void Display::Render(Renderer& target) {
    RefreshScreenSize();
    LayOut();
    target.BeginFrame(ToPixel(background_));
    // The density is the target's, not Screen's: an off-screen display with captures at 2 measures
    // text at 2 but draws its frames at 1.
    const DrawContext context{target, Screen::Height(), target.Density()};
    for (const DrawItem& item : DrawList()) {
        if (item.alpha > 0) item.graphic->Draw(context, item.alpha);
    }
}

std::unique_ptr<Renderer> Display::DrawCapture() {
    if (captureDensity_ > 0 && captureDensity_ != renderer_->Density()) {
        // Drawn once at the capture density, then let go with everything uploaded for it; what the
        // frames' renderer uploaded waits meanwhile for its next frame.
        renderer_->ReleaseUploads();
        auto capture = OffscreenRenderer(renderer_->Logical(), captureDensity_);
        if (capture) Render(*capture);
        return capture;
    }
    Render(*renderer_);
    // Null tells the caller to read the display's own renderer and then present it.
    return nullptr;
}

Picture Display::Capture() {
    const auto separate = DrawCapture();
    if (separate) return separate->ReadPixels();
    // Read before presenting: a window's back buffer is undefined once shown.
    Picture picture = renderer_->ReadPixels();
    renderer_->Present();
    return picture;
}

bool Display::SaveScreenshot(const std::filesystem::path& file) {
    const auto separate = DrawCapture();
    if (separate) return separate->SaveScreenshot(file);
    // Saved before presenting, for the same reason as in Capture.
    const bool saved = renderer_->SaveScreenshot(file);
    renderer_->Present();
    return saved;
}

}  // namespace Platform::UI

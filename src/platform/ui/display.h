// Shows the engine's canvases on a renderer: after every frame it brings the layout up to date
// and draws; at the start of every frame it hands the input that arrived to the interface
// (pointer events to the event system, keys to Input). The desktop window and the headless host
// both use it; the headless one draws off-screen and takes screenshots from there.
#pragma once

#include <filesystem>
#include <memory>
#include <variant>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/engine.h"
#include "platform/render/render.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input.h"

namespace Platform::UI {

class Display {
public:
    // Draws into `renderer` whose logical area becomes the screen (see Screen).
    Display(Engine& engine, std::unique_ptr<Renderer> renderer);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // An off-screen display of `width` × `height` logical pixels whose captures are drawn at
    // `density` target pixels each; null when no renderer can be made. Its frames are drawn at the
    // logical size (nobody sees them), while text is measured for `density` throughout, so that a
    // capture shows the layout a screen of that density would.
    static std::unique_ptr<Display> CreateOffscreen(Engine& engine, int width = 540, int height = 960, float density = 1);

    Renderer& GetRenderer() { return *renderer_; }
    EventSystem& Events() { return events_; }
    void SetBackground(Color color) { background_ = color; }

    // Input in screen points (logical pixels, y up from the bottom), handled in the next frame.
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    void KeyPressed(Input::KeyCode key);
    void TextTyped(std::u16string text);
    // Something waits to be handled (the idle loop must run a frame).
    bool HasPendingInput() const { return !pending_.empty() || !keys_.keys.empty() || !keys_.text.empty(); }

    // Lays out and draws now (the render hook does this after every frame).
    void Draw();
    // What the display shows, after drawing it again (at the capture density).
    Picture Capture();
    bool SaveScreenshot(const std::filesystem::path& file);
    // Marks the logical area changed (a window resize).
    void RefreshScreenSize();

private:
    enum class PointerKind { Down, Move, Up };
    struct PointerInput {
        PointerKind kind;
        Vector2 screen;
    };
    void DeliverInput();
    // Brings the layout of every canvas up to date.
    void LayOut();
    void Render(Renderer& target);
    // Draws the frame to capture: into a renderer of the capture density, returned, or else into
    // the display's own (null returned), not yet presented.
    std::unique_ptr<Renderer> DrawCapture();

    Engine& engine_;
    std::unique_ptr<Renderer> renderer_;
    // Off-screen displays: the density of captures, at which text is measured.
    float captureDensity_ = 0;
    EventSystem events_;
    Color background_{0.12f, 0.14f, 0.2f, 1};
    std::vector<PointerInput> pending_;
    Input::FrameInput keys_;
    HookId frameHook_ = 0;
    HookId renderHook_ = 0;
};

}  // namespace Platform::UI

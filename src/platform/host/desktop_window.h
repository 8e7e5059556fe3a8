// The desktop window: phone portrait proportions (540 × 960 logical pixels), resizable and
// letter-boxed, drawn at the screen's own pixel density. F11 toggles full screen, Escape is the
// platform's back key, the mouse is the finger, typed text and keys reach the interface's Input.
// Its loop sleeps in the event queue whenever nothing animates, so an idle game costs almost no
// processor time; animated frames are paced by vertical sync.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/display.h"

namespace Platform {

class DesktopWindow {
public:
    struct Options {
        std::string title = "Vantle";
        int width = 540;    // logical size of the interface
        int height = 960;
        float windowScale = 1;  // initial window size as a multiple of the logical size
    };

    // Opens the window and its renderer; null (logged) when no display is available.
    static std::unique_ptr<DesktopWindow> Open(Engine& engine, const Options& options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    UI::Display& GetDisplay();

    // Steps the engine on the real clock until the window is closed or `afterFrame` answers
    // false. The loop never sleeps longer than `maxIdleSeconds` (infinity: until an event).
    void Run(const std::function<bool()>& afterFrame = {}, double maxIdleSeconds = -1);
    void RequestQuit();

private:
    struct State;
    explicit DesktopWindow(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace Platform

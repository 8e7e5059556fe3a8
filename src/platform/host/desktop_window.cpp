/*
 * Opens an SDL window with its renderer and display, turns SDL events into pointer, key, focus and
 * pause calls, and drives the engine's frames. Open sets the pieces up in order and returns null
 * after logging if the video system, window or renderer fails. Run then repeats one cycle: wait in
 * the event queue, handle what has arrived, tick the engine. State holds what these steps share,
 * including the quit flag that ends the loop.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/host/desktop_window.h"
#include "platform/render/sdl_renderer.h"

namespace Platform {

struct DesktopWindow::State {
    Engine* engine = nullptr;
    SDL_Window* window = nullptr;
    std::unique_ptr<UI::Display> display;
    bool quit = false;
    bool vsync = false;

    ~State() {
        // The display owns the renderer made for this window, so it has to go before the window
        // does.
        display.reset();
        if (window != nullptr) SDL_DestroyWindow(window);
    }

    // A mouse position in window points as a screen point of the interface (y up).
    Vector2 ToScreen(int x, int y) const {
        int windowWidth = 1;
        int windowHeight = 1;
        int pixelWidth = 1;
        int pixelHeight = 1;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_GetRendererOutputSize(display->GetRenderer().Internals().renderer, &pixelWidth, &pixelHeight);
        // On a high-density screen the window size in points differs from the output in pixels:
        // with 400 points over 800 pixels, x = 100 becomes 200. The lower bound of 1 avoids a
        // division by zero.
        const float px = static_cast<float>(x) * static_cast<float>(pixelWidth) / static_cast<float>(std::max(windowWidth, 1));
        const float py = static_cast<float>(y) * static_cast<float>(pixelHeight) / static_cast<float>(std::max(windowHeight, 1));
        const auto logical = display->GetRenderer().TargetToLogical(px, py);
        // SDL counts y down from the top, so with a logical height of 600 a y of 100 becomes 500.
        return {logical[0], static_cast<float>(display->GetRenderer().Logical().height) - logical[1]};
    }

    void ToggleFullscreen() const {
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        // Desktop fullscreen keeps the desktop's display mode; 0 goes back to a window.
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    // Handles keys that act as commands; typed characters arrive separately as text input events.
    // A key without a code here is dropped.
    void Key(const SDL_KeyboardEvent& key) {
        using UI::Input::KeyCode;
        KeyCode code = KeyCode::Unknown;
        switch (key.keysym.sym) {
            case SDLK_F11:
                // A held key sends repeats, which would flip the window back and forth. The key is
                // not passed on to the display.
                if (key.repeat == 0) ToggleFullscreen();
                return;
            // Holding Escape counts as one Back; its repeats become Unknown and are dropped. Keys
            // such as Backspace and the arrows do pass their repeats on.
            case SDLK_ESCAPE: code = key.repeat == 0 ? KeyCode::Back : KeyCode::Unknown; break;
            case SDLK_AC_BACK: code = KeyCode::Back; break;
            case SDLK_BACKSPACE: code = KeyCode::Backspace; break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: code = KeyCode::Enter; break;
            case SDLK_SPACE: code = KeyCode::Space; break;
            case SDLK_MINUS:
            case SDLK_KP_MINUS: code = KeyCode::Dash; break;
            case SDLK_LEFT: code = KeyCode::Left; break;
            case SDLK_RIGHT: code = KeyCode::Right; break;
            case SDLK_UP: code = KeyCode::Up; break;
            case SDLK_DOWN: code = KeyCode::Down; break;
            case SDLK_DELETE: code = KeyCode::Delete; break;
            case SDLK_TAB: code = KeyCode::Tab; break;
            default: break;
        }
        if (code != KeyCode::Unknown) display->KeyPressed(code);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_KEYDOWN: Key(event.key); break;
            // SDL delivers typed text as UTF-8.
            case SDL_TEXTINPUT: display->TextTyped(Text::ToUtf16(event.text.text)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) display->PointerDown(ToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) display->PointerUp(ToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Movement is passed on only while the left button is held, so the display sees
                // drags but no hovering.
                if ((event.motion.state & SDL_BUTTON_LMASK) != 0) display->PointerMove(ToScreen(event.motion.x, event.motion.y));
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The kept part of the frames was lost with the renderer's targets.
                display->GetRenderer().Invalidate();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine->SendApplicationFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine->SendApplicationFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine->SendApplicationPause(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine->SendApplicationPause(false);
                // Frames that change nothing are not drawn again: what the window lost is.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) display->GetRenderer().Invalidate();
                break;
            default: break;
        }
    }
};

DesktopWindow::DesktopWindow(std::unique_ptr<State> state) : state_(std::move(state)) {}
DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::Open(Engine& engine, const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No display: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it is set before the renderer exists; "1"
    // asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    auto state = std::make_unique<State>();
    state->engine = &engine;
    // The window can be larger or smaller than the logical area: a width of 1080 at scale 0.5
    // opens 540 points wide.
    const int width = static_cast<int>(std::lround(static_cast<float>(options.width) * options.windowScale));
    const int height = static_cast<int>(std::lround(static_cast<float>(options.height) * options.windowScale));
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state->window == nullptr) {
        Log::Error(std::string("Window not opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(state->window, options.width / 4, options.height / 4);
    SDL_Renderer* renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to drawing in software when no accelerated renderer with vertical sync can be
    // had.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        Log::Error(std::string("Renderer not created: ") + SDL_GetError());
        // Leaving here destroys state, whose destructor closes the window already opened.
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        // Read back from the renderer, since vertical sync may not have been granted; Run chooses
        // its pacing by this.
        state->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info(std::string("Renderer: ") + info.name + (state->vsync ? ", vertical sync" : ", no vertical sync"));
    }
    auto wrapped = std::make_unique<Renderer>(std::make_unique<Renderer::Impl>(renderer, nullptr));
    // The logical area stays at the requested size whatever the window's scale, and ToScreen
    // converts pointer positions into it.
    wrapped->SetLogicalArea({options.width, options.height});
    state->display = std::make_unique<UI::Display>(engine, std::move(wrapped));
    SDL_StartTextInput();
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(state)));
}

UI::Display& DesktopWindow::GetDisplay() { return *state_->display; }

void DesktopWindow::RequestQuit() { state_->quit = true; }

void DesktopWindow::Run(const std::function<bool()>& afterFrame, double maxIdleSeconds) {
    State& s = *state_;
    Engine& engine = *s.engine;
    // Without vertical sync, or when a frame changed nothing and so was not shown (which is what
    // waits for the vertical sync), animated frames are paced to 60 a second by waiting in the queue.
    constexpr double FrameSeconds = 1.0 / 60;
    Uint64 lastFrame = SDL_GetTicks64();
    while (!s.quit) {
        double idle = engine.SecondsUntilNextWork();
        if (!s.vsync || !s.display->GetRenderer().PresentedLastFrame()) {
            const double sinceFrame = static_cast<double>(SDL_GetTicks64() - lastFrame) / 1000;
            // If 10 ms have passed since the last frame, about 6.7 ms remain to wait. A longer
            // wait asked for by the engine wins.
            idle = std::max(idle, FrameSeconds - sinceFrame);
        }
        // Applied last, so the caller's limit also shortens the pacing wait; a negative limit
        // means none.
        if (maxIdleSeconds >= 0) idle = std::min(idle, maxIdleSeconds);
        SDL_Event event;
        if (idle > 0) {
            // Sleep in the event queue until something happens or the next timer is due.
            const bool forever = std::isinf(idle) || idle > 24 * 3600.0;
            // Infinite waits and those over a day use the call without a timeout, which keeps the
            // milliseconds within an int: a day is 86400000. Rounding up turns a wait of 0.4 ms
            // into 1 and not 0, so the loop does not spin until the time is due.
            const int got = forever ? SDL_WaitEvent(&event)
                                    : SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(idle * 1000)));
            // A result of 0 means the wait ended without an event, so there is nothing in event to
            // handle.
            if (got != 0) s.Handle(event);
        }
        while (SDL_PollEvent(&event) != 0) s.Handle(event);
        // A quit found among the events ends the loop before another frame runs.
        if (s.quit) break;
        // Taken before the tick, so the time the frame itself needs counts towards its sixtieth of
        // a second.
        lastFrame = SDL_GetTicks64();
        engine.Tick();
        // The callback is optional; when given, it runs after each tick and ends the loop by
        // returning false.
        if (afterFrame && !afterFrame()) break;
    }
}

}  // namespace Platform

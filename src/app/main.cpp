// The program: opens the game's window (until the game exists, the engine's demo scene).
//   vantle [--demo] [--headless] [--screenshot FILE [--after SECONDS]] [--scale FACTOR]
// --screenshot saves what the window shows after SECONDS (default 2) and quits; with --headless
// the scene is drawn off-screen on the virtual clock instead, without any display.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/demo_scene.h"
#include "platform/audio.h"
#include "platform/base/log.h"
#include "platform/headless_host.h"
#include "platform/render_window.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace {

struct Arguments {
    bool headless = false;
    std::optional<std::filesystem::path> screenshot;
    double after = 2.0;
    float scale = 1;
};

std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= 0) || value > 3600) return std::nullopt;
    return value;
}

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--demo") continue;
        if (option == "--headless") {
            arguments.headless = true;
        } else if (option == "--screenshot" && hasValue) {
            arguments.screenshot = argv[++i];
        } else if (option == "--after" && hasValue) {
            auto value = Number(argv[++i]);
            if (!value) return std::nullopt;
            arguments.after = *value;
        } else if (option == "--scale" && hasValue) {
            auto value = Number(argv[++i]);
            if (!value || *value < 0.25 || *value > 4) return std::nullopt;
            arguments.scale = static_cast<float>(*value);
        } else {
            return std::nullopt;
        }
    }
    if (arguments.headless && !arguments.screenshot) return std::nullopt;
    return arguments;
}

int RunHeadless(const Arguments& arguments) {
    Platform::Audio::UseRecordingOnly();
    Platform::HeadlessHost host;
    auto display = Platform::UI::Display::CreateOffscreen(host.GetEngine(), 540, 960, 2);
    if (!display) return 1;
    App::RegisterDemoScene();
    Platform::SceneManager::LoadScene(App::DemoSceneName);
    host.Advance(arguments.after);
    return display->SaveScreenshot(*arguments.screenshot) ? 0 : 1;
}

int RunWindow(const Arguments& arguments) {
    Platform::Audio::Open();
    Platform::Engine engine(Platform::ClockMode::Real);
    Platform::DesktopWindow::Options options;
    options.title = "Vantle";
    options.windowScale = arguments.scale;
    auto window = Platform::DesktopWindow::Open(engine, options);
    if (!window) return 1;
    App::RegisterDemoScene();
    Platform::SceneManager::LoadScene(App::DemoSceneName);
    if (!arguments.screenshot) {
        window->Run();
        return 0;
    }
    bool saved = false;
    window->Run(
        [&] {
            if (Platform::Time::UnscaledElapsed() < arguments.after) return true;
            saved = window->GetDisplay().SaveScreenshot(*arguments.screenshot);
            return false;
        },
        0.05);
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = Parse(argc, argv);
    if (!arguments) {
        std::fputs("usage: vantle [--demo] [--headless] [--screenshot FILE [--after SECONDS]] [--scale FACTOR]\n"
                   "  --headless needs --screenshot\n",
                   stderr);
        return 2;
    }
    return arguments->headless ? RunHeadless(*arguments) : RunWindow(*arguments);
}

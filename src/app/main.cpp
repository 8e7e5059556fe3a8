// The program: opens the game's window, or with --demo the engine's demonstration scene.
//   vantle [--demo] [--headless] [--screenshot FILE [--after SECONDS]] [--scale FACTOR]
//          [--server URL] [--guess TEXT]... [--frame-stats FILE]
// --screenshot saves what the window shows after SECONDS (default 2) and quits; with --headless
// the scene is drawn off-screen on the virtual clock instead, without any display. --server
// points the game at another level server (its API root); --guess types a guess once a level is
// in play (headless; repeatable), so that a screenshot can show a level being played.
// --frame-stats writes what every frame costs to FILE (a CSV table), with a summary at the end.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/demo_scene.h"
#include "app/game_program.h"
#include "app/window_run.h"
#include "platform/media/audio.h"
#include "platform/base/text.h"
#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "platform/host/desktop_window.h"
#include "platform/core/frame_stats.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace {

struct Arguments {
    bool demo = false;
    bool headless = false;
    std::string server;
    std::vector<std::u16string> guesses;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> frameStats;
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
        if (option == "--demo") {
            arguments.demo = true;
        } else if (option == "--headless") {
            arguments.headless = true;
        } else if (option == "--screenshot" && hasValue) {
            arguments.screenshot = argv[++i];
        } else if (option == "--frame-stats" && hasValue) {
            arguments.frameStats = argv[++i];
        } else if (option == "--after" && hasValue) {
            auto value = Number(argv[++i]);
            if (!value) return std::nullopt;
            arguments.after = *value;
        } else if (option == "--server" && hasValue) {
            arguments.server = argv[++i];
        } else if (option == "--guess" && hasValue) {
            arguments.guesses.push_back(Platform::Text::ToUtf16(argv[++i]));
        } else if (option == "--scale" && hasValue) {
            auto value = Number(argv[++i]);
            if (!value || *value < 0.25 || *value > 4) return std::nullopt;
            arguments.scale = static_cast<float>(*value);
        } else {
            return std::nullopt;
        }
    }
    if (arguments.headless && !arguments.screenshot) return std::nullopt;
    if (!arguments.guesses.empty() && !arguments.headless) return std::nullopt;
    return arguments;
}

int RunDemoHeadless(const Arguments& arguments) {
    Platform::Audio::UseRecordingOnly();
    Platform::HeadlessHost host;
    auto display = Platform::UI::Display::CreateOffscreen(host.GetEngine(), 540, 960, 2);
    if (!display) return 1;
    App::RegisterDemoScene();
    Platform::SceneManager::LoadScene(App::DemoSceneName);
    host.Advance(arguments.after);
    return display->SaveScreenshot(*arguments.screenshot) ? 0 : 1;
}

int RunDemoWindow(const Arguments& arguments) {
    Platform::Audio::Open();
    Platform::Engine engine(Platform::ClockMode::Real);
    Platform::DesktopWindow::Options options;
    options.title = "Vantle";
    options.windowScale = arguments.scale;
    auto window = Platform::DesktopWindow::Open(engine, options);
    if (!window) return 1;
    App::RegisterDemoScene();
    Platform::SceneManager::LoadScene(App::DemoSceneName);
    return App::RunWindow(*window, arguments.screenshot, arguments.after) ? 0 : 1;
}

App::GameRun GameRunOf(const Arguments& arguments) {
    return {.endpointURL = arguments.server,
            .screenshot = arguments.screenshot,
            .after = arguments.after,
            .scale = arguments.scale,
            .guesses = arguments.guesses};
}

int Run(const Arguments& arguments) {
    if (arguments.demo) return arguments.headless ? RunDemoHeadless(arguments) : RunDemoWindow(arguments);
    return arguments.headless ? App::RunGameHeadless(GameRunOf(arguments)) : App::RunGameWindow(GameRunOf(arguments));
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = Parse(argc, argv);
    if (!arguments) {
        std::fputs("usage: vantle [--demo] [--headless] [--screenshot FILE [--after SECONDS]] [--scale FACTOR]\n"
                   "              [--server URL] [--guess TEXT]... [--frame-stats FILE]\n"
                   "  --headless needs --screenshot; --guess needs --headless\n",
                   stderr);
        return 2;
    }
    std::optional<Platform::FrameStats::Recording> frameStats;
    if (arguments->frameStats) frameStats.emplace(*arguments->frameStats);
    return Run(*arguments);
}

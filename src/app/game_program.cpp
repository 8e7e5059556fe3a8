#include "app/game_program.h"
#include "app/window_run.h"

#include <memory>
#include <string>

#include "build_settings.h"

#include "game/engine/game_engine.h"
#include "screen/game_scene_controller.h"
#include "ui/popups/action_popup.h"
#include "ui/popups/daily_reward_popup.h"
#include "platform/media/audio.h"
#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "platform/net/http.h"
#include "platform/store/preferences.h"
#include "platform/host/desktop_window.h"
#include "platform/ui/display.h"
#include "screen/application.h"
#include "screen/game_startup.h"

namespace App {

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
// Seconds a headless run waits at most for a level to be in play before typing.
constexpr double LevelWaitSeconds = 60.0;
// Seconds between two typed guesses: their feedback plays out in between.
constexpr double GuessInterval = 2.0;

void Prepare(Platform::Engine& engine, const GameRun& run) {
    Vantle::Screens::PrepareGame(engine, {.endpointURL = run.endpointURL});
    Vantle::Screens::OpenStartScene();
}

// Everything is saved as it is written; this only makes sure of it before the process ends.
void Shutdown() {
    Platform::PreferenceStore::Shared().Save();
    Vantle::Application::SetQuitHandler({});
}

bool LevelInPlay() {
    const auto* engine = Platform::FindObjectOfType<Vantle::Controllers::GameEngine>();
    return engine != nullptr && engine->Progression().IsBound() && !engine->AllAnswersFound();
}

// The popups a level opens on its start (the first-play explanation, the daily gift) are
// answered as a player would, with their action.
void AnswerStartOfLevelPopups() {
    auto* screen = Platform::FindObjectOfType<Vantle::Controllers::GameSceneController>();
    if (screen == nullptr) return;
    for (Vantle::UI::ActionPopup* popup : {screen->tutoPopup, screen->whatsNewPopup}) {
        if (popup != nullptr && popup->IsDisplay()) popup->OnActionButtonClicked();
    }
    if (screen->dailyRewardPopup != nullptr && screen->dailyRewardPopup->IsDisplay()) {
        screen->dailyRewardPopup->OnClaimButtonDidClick();
    }
}

// Steps one frame; while a request is on its way, first waits a little for the real socket,
// since virtual frames run faster than any server answers.
void StepFrame(Platform::HeadlessHost& host) {
    if (Platform::Http::Transport::Shared().InFlight() > 0) Platform::Http::Transport::Shared().WaitAndPoll(0.005);
    host.StepFrame();
}

void Play(Platform::HeadlessHost& host, double seconds) {
    for (double played = 0; played < seconds; played += FrameSeconds) StepFrame(host);
}

bool PlayUntil(Platform::HeadlessHost& host, bool (*done)(), double seconds) {
    for (double played = 0; played < seconds && !done(); played += FrameSeconds) StepFrame(host);
    return done();
}

}  // namespace

int RunGameWindow(const GameRun& run) {
    Platform::Audio::Open();
    Platform::Engine engine(Platform::ClockMode::Real);
    Platform::DesktopWindow::Options options;
    options.title = std::string(BuildSettings::AppName);
    options.windowScale = run.scale;
    auto window = Platform::DesktopWindow::Open(engine, options);
    if (!window) return 1;
    Vantle::Application::SetQuitHandler([raw = window.get()] { raw->RequestQuit(); });
    Prepare(engine, run);
    const bool saved = RunWindow(*window, run.screenshot, run.after);
    Shutdown();
    return saved ? 0 : 1;
}

int RunGameHeadless(const GameRun& run) {
    Platform::Audio::UseRecordingOnly();
    Platform::HeadlessHost host;
    auto display = Platform::UI::Display::CreateOffscreen(host.GetEngine(), 540, 960, 2);
    if (!display) return 1;
    Prepare(host.GetEngine(), run);
    if (!run.guesses.empty() && !PlayUntil(host, &LevelInPlay, LevelWaitSeconds)) {
        Platform::Log::Error("No level came into play to type the guesses in.");
        Shutdown();
        return 1;
    }
    if (!run.guesses.empty()) {
        Play(host, 1.0);
        AnswerStartOfLevelPopups();
        Play(host, 1.0);
    }
    for (const std::u16string& guess : run.guesses) {
        display->TextTyped(guess);
        StepFrame(host);
        display->KeyPressed(Platform::UI::Input::KeyCode::Enter);
        Play(host, GuessInterval);
    }
    Play(host, run.after);
    const bool saved = run.screenshot && display->SaveScreenshot(*run.screenshot);
    Shutdown();
    return saved ? 0 : 1;
}

}  // namespace App

// Frames of the game screen while the guesses it is given animate, drawn off-screen as the
// headless program draws them (its frames at the logical size), against the reference level server
// run in this process over the bundled packs. Each round types one guess and plays its two
// seconds of feedback: right answers fly into their slots, wrong ones shake and fade. The counters
// say what an average frame drew, uploaded and shaped.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "crosspromo/crosspromo.h"
#include "framework/localisation/localizer.h"
#include "game/engine/game_engine.h"
#include "platform/core/frame_stats.h"
#include "platform/host/headless_host.h"
#include "platform/media/audio.h"
#include "platform/net/http.h"
#include "platform/sdk/local_remote_config_sdk.h"
#include "platform/store/preferences.h"
#include "platform/ui/display.h"
#include "screen/game_scene_controller.h"
#include "screen/game_startup.h"
#include "screen/local_level_server.h"
#include "support/temporary_folder.h"
#include "ui/popups/action_popup.h"
#include "ui/popups/daily_reward_popup.h"

namespace {

using Vantle::Controllers::GameSceneController;

constexpr int FramesPerGuess = 120;  // two seconds of feedback at 60 frames a second

// The guesses typed in turn on the first English level: answers and misses, never all answers.
constexpr std::array<const char16_t*, 6> Guesses{u"READ", u"UMBRELLA", u"SLEEP", u"NOTHING", u"BAKE", u"HOMEWORK"};

class PlayingScreen {
public:
    PlayingScreen() : server_(folder_ / "server") {
        Platform::Audio::UseRecordingOnly();
        Platform::PreferenceStore::Install(Platform::PreferenceStore::Open(folder_ / "preferences.db"));
        Platform::Sdk::RemoteConfigSdk::Install(
            std::make_unique<Platform::Sdk::LocalRemoteConfigSdk>(server_.StaticURL() + "/remote-config.json"));
        display_ = Platform::UI::Display::CreateOffscreen(host_.GetEngine(), 540, 960, 2);
        Korvane::Core::Localization::Localizer::Shared().SelectLocale("en");
        Vantle::Screens::PrepareGame(host_.GetEngine(), {.endpointURL = server_.EndpointURL()});
        Tandrel::Crosspromo::Crosspromo::Instance().API().EndpointURL = server_.StaticURL() + "/crosspromo";
        Vantle::Screens::OpenStartScene();
        for (int frame = 0; frame < 6000 && !LevelInPlay(); ++frame) Step();
        if (!LevelInPlay()) throw std::runtime_error("no level came into play");
        Play(60);
        AnswerStartOfLevelPopups();
        Play(60);
    }

    ~PlayingScreen() { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }

    void Type(const std::u16string& guess) {
        display_->TextTyped(guess);
        Step();
        display_->KeyPressed(Platform::UI::Input::KeyCode::Enter);
    }

    // One frame; a request on its way is given a moment of the real clock first.
    void Step() {
        if (Platform::Http::Transport::Shared().InFlight() > 0) Platform::Http::Transport::Shared().WaitAndPoll(0.005);
        host_.StepFrame();
    }

private:
    static GameSceneController* Screen() { return Platform::FindObjectOfType<GameSceneController>(); }

    static bool LevelInPlay() {
        const GameSceneController* screen = Screen();
        return screen != nullptr && screen->gameEngine != nullptr && screen->gameEngine->Progression().IsBound();
    }

    static void AnswerStartOfLevelPopups() {
        GameSceneController* screen = Screen();
        if (screen->tutoPopup != nullptr && screen->tutoPopup->IsDisplay()) screen->tutoPopup->OnActionButtonClicked();
        if (screen->dailyRewardPopup != nullptr && screen->dailyRewardPopup->IsDisplay()) {
            screen->dailyRewardPopup->OnClaimButtonDidClick();
        }
    }

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) Step();
    }

    TestSupport::TemporaryFolder folder_;
    ScreenTests::LocalLevelServer server_;
    Platform::HeadlessHost host_;
    std::unique_ptr<Platform::UI::Display> display_;
};

void GameScreenFrameWhileAGuessAnimates(benchmark::State& state) {
    PlayingScreen screen;
    std::int64_t frame = 0;
    Platform::FrameStats::Frame total;
    for (auto _ : state) {
        if (frame % FramesPerGuess == 0) {
            screen.Type(Guesses[static_cast<std::size_t>(frame / FramesPerGuess) % Guesses.size()]);
        } else {
            screen.Step();
        }
        const Platform::FrameStats::Frame& last = Platform::FrameStats::Last();
        total.drawCalls += last.drawCalls;
        total.texturesUploaded += last.texturesUploaded;
        total.textRunsShaped += last.textRunsShaped;
        ++frame;
    }
    const auto frames = static_cast<double>(frame);
    state.counters["draw_calls"] = static_cast<double>(total.drawCalls) / frames;
    state.counters["uploads"] = static_cast<double>(total.texturesUploaded) / frames;
    state.counters["text_runs"] = static_cast<double>(total.textRunsShaped) / frames;
}
// Five guesses of two seconds each, so that every frame of their feedback counts.
BENCHMARK(GameScreenFrameWhileAGuessAnimates)->Iterations(5 * FramesPerGuess)->Unit(benchmark::kMillisecond);

}  // namespace

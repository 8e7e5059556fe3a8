// A guess and a hint run on the main thread between two frames, each with its saves to the
// preference store: a guess must stay well under 0.5 ms (median), so that typing never stutters,
// and under 0.3 ms however many guesses the level already holds.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "game/data/database.h"
#include "game/engine/game_engine.h"
#include "rules/models/content_key.h"
#include "rules/models/level_response.h"
#include "rules/toolkit.h"
#include "platform/base/crypto.h"
#include "platform/core/game_object.h"
#include "platform/host/headless_host.h"
#include "platform/net/http.h"
#include "platform/store/preferences.h"
#include "platform/core/random.h"
#include "server/backend_api.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace {

using Vantle::Controllers::GameEngine;
using Vantle::Data::Database;
using Vantle::Models::Locale;

const std::u16string Answers[] = {u"CRÈME BRÛLÉE", u"BAGUETTE", u"FROMAGE DE CHÈVRE", u"WEISSWEIN",
                                  u"BÉRET",        u"CROISSANT", u"CHOCOLATINE"};

std::string LevelRecord() {
    std::u16string content;
    for (const std::u16string& answer : Answers) content += (content.empty() ? u"" : u",") + answer;
    const std::string plain = Platform::Text::ToUtf8(content);
    const auto key = Vantle::Appendix::Toolkit::HexStringToBytes(Vantle::Models::ContentKey);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size());
    Vantle::Models::LevelResponse record;
    record.id = "bench";
    record.lang = "fr";
    record.mode = "normal";
    record.answers = Platform::Crypto::EncodeBase64(Platform::Crypto::EncryptAesEcb(key, bytes));
    return record.ToJson();
}

// The game as it runs a level: a store on disk, a loopback level server, an engine in play.
class PlayingEngine {
public:
    PlayingEngine() {
        Platform::PreferenceStore::Install(Platform::PreferenceStore::Open(folder_ / "preferences.db"));
        Platform::Random::InitState(3);
        TestSupport::ScriptedResponse level;
        level.body = LevelRecord();
        server_.Respond("GET", "/v8/levels/rank/0/lang/fr/country/FR", level);
        Vantle::Data::BackendAPI::Instance()->SetEndpointURL(server_.Url("/v8"));
        engine_ = Platform::GameObject::Create("game_engine")->AddComponent<GameEngine>();
        engine_->OnLevelStarted.Subscribe([this](const auto&, const auto&) { started_ = true; });
    }

    ~PlayingEngine() { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }

    // Starts the level afresh, its saved progress and completion forgotten.
    void Restart() {
        Database::SetLevelProgression({});
        Platform::PreferenceStore::Shared().SetInt(Database::GetLastLevelKey(), 0);
        started_ = false;
        engine_->LoadLevel(Locale("fr", "FR"));
        for (int round = 0; round < 400 && !started_; ++round) {
            Platform::Http::Transport::Shared().WaitAndPoll(0.01);
            host_.StepFrame(0.0);
        }
        if (!started_) throw std::runtime_error("the level did not load");
    }

    GameEngine& Engine() { return *engine_; }

private:
    TestSupport::TemporaryFolder folder_;
    Platform::HeadlessHost host_;
    TestSupport::LoopbackServer server_;
    GameEngine* engine_ = nullptr;
    bool started_ = false;
};

// A wrong guess never typed before: two records saved (raw and normal form).
void ValidateWrongAnswer(benchmark::State& state) {
    PlayingEngine game;
    game.Restart();
    int guesses = 0;
    for (auto _ : state) {
        if (guesses == 30) {
            state.PauseTiming();
            game.Restart();
            guesses = 0;
            state.ResumeTiming();
        }
        game.Engine().ValidateAnswer(u"GUESS " + Platform::Text::ToUtf16(std::to_string(guesses++)));
    }
}
BENCHMARK(ValidateWrongAnswer)->Repetitions(5)->ReportAggregatesOnly(true);

// A wrong guess after 0, 100 or 1,000 others in the same level: its one save costs the same.
void ValidateAfterManyGuesses(benchmark::State& state) {
    PlayingEngine game;
    game.Restart();
    const auto before = static_cast<int>(state.range(0));
    for (int guess = 0; guess < before; ++guess) game.Engine().ValidateAnswer(u"EARLIER " + Platform::Text::ToUtf16(std::to_string(guess)));
    int guesses = 0;
    for (auto _ : state) game.Engine().ValidateAnswer(u"LATER " + Platform::Text::ToUtf16(std::to_string(guesses++)));
}
BENCHMARK(ValidateAfterManyGuesses)->Arg(0)->Arg(100)->Arg(1000)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A new answer: the records, the found answer and the coins saved.
void ValidateGoodAnswer(benchmark::State& state) {
    PlayingEngine game;
    game.Restart();
    std::size_t found = 0;
    for (auto _ : state) {
        if (found == 6) {
            state.PauseTiming();
            game.Restart();
            found = 0;
            state.ResumeTiming();
        }
        game.Engine().ValidateAnswer(Answers[found++]);
    }
}
BENCHMARK(ValidateGoodAnswer)->Repetitions(5)->ReportAggregatesOnly(true);

// One letter joker on the seven-answer level, with the answers it completes and the list shown.
void UseHint(benchmark::State& state) {
    PlayingEngine game;
    game.Restart();
    int hints = 0;
    for (auto _ : state) {
        if (hints == 12) {
            state.PauseTiming();
            game.Restart();
            hints = 0;
            state.ResumeTiming();
        }
        game.Engine().UseHint();
        ++hints;
    }
}
BENCHMARK(UseHint)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// Cost of one frame of the engine core: idle objects, and a busy frame of sequences and tweens.
#include <benchmark/benchmark.h>

#include "platform/core/game_object.h"
#include "platform/host/headless_host.h"
#include "platform/sequences/tween.h"

namespace {

// An empty Update leaves only the engine's own work per object to measure; SequencesAndTweens also
// uses one as the owner of its coroutines and tweens.
class Idle : public Platform::Component {
protected:
    void Update() override {}
};

void IdleObjects(benchmark::State& state) {
    Platform::HeadlessHost host;
    for (int i = 0; i < 500; ++i) Platform::GameObject::Create("idle")->AddComponent<Idle>();
    host.StepFrame();  // everything started
    for (auto _ : state) host.StepFrame();
}
BENCHMARK(IdleObjects);

Platform::Routine Pulse() {
    // Never returns, so the hundred coroutines last however many frames are timed, each
    // alternating a one-frame wait with a timed one.
    for (;;) {
        co_await Platform::NextFrame();
        co_await Platform::WaitForSeconds(0.05);
    }
}

void SequencesAndTweens(benchmark::State& state) {
    Platform::HeadlessHost host;
    auto* owner = Platform::GameObject::Create("owner")->AddComponent<Idle>();
    for (int i = 0; i < 100; ++i) owner->StartCoroutine(Pulse());
    float sink = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // Loops without end, since a single one-second pass would finish during a long run and
        // leave later frames with less to do.
        Platform::Tweens::Value<float>(&owner->GetGameObject(), 0.0f, 1.0f, 1.0, [&sink](float v) { sink += v; })
            .SetEase(Platform::Ease::OutBack)
            .SetLoops(-1, Platform::LoopType::PingPong);
    }
    // Untimed, to keep first-frame work out of the measurement.
    host.StepFrame();
    for (auto _ : state) host.StepFrame();
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(SequencesAndTweens);

}  // namespace

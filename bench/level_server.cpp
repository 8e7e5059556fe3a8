// What the level server's own work costs, without the network: a level request through its
// routes (served from memory), and an answer post stored alone in its own transaction (the
// one-connection floor) or grouped with others by the posts writer, as the server does it.
// scripts/bench-levelserver.sh measures the whole server over loopback beside nginx.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "level_api.h"
#include "level_catalogue.h"
#include "level_store.h"
#include "pack_import.h"
#include "post_writer.h"
#include "support/temporary_folder.h"

namespace {

using LevelServer::AnswerPost;
using LevelServer::HttpRequest;
using LevelServer::HttpResponse;
using LevelServer::PlayerPost;

constexpr const char* ContentKey = "000102030405060708090a0b0c0d0e0f";
constexpr const char* Token = "Bench7Qa2Wd9Ze4Xc1Vb8Nm3Lk6Jh5Gf";

// A store holding every bundled pack.
struct BundledStore {
    TestSupport::TemporaryFolder folder;
    LevelServer::LevelStore store{folder / "levels.db"};

    BundledStore() {
        std::vector<std::filesystem::path> packs;
        for (const auto& entry : std::filesystem::directory_iterator(LEVELSERVER_PACKS_DIR)) {
            packs.push_back(entry.path());
        }
        LevelServer::ImportPacks(store, packs, ContentKey);
    }
};

PlayerPost APost(int player) {
    return AnswerPost{"en-001", "en", "US", {"SLEEP", "NAP", "READ A BOOK", "PLAYER " + std::to_string(player)}};
}

void LevelRequestThroughTheHandler(benchmark::State& state) {
    BundledStore bundled;
    LevelServer::LevelCatalogue catalogue(bundled.store);
    LevelServer::PostWriter posts([&](std::span<const PlayerPost> batch) { bundled.store.AddPosts(batch); });
    LevelServer::LevelApi api(catalogue, posts, Token, std::nullopt);
    const std::string authorization = std::string("Bearer ") + Token;
    int rank = 0;
    for (auto _ : state) {
        HttpRequest request{"GET", "/v8/levels/rank/" + std::to_string(rank) + "/lang/en/country/US", authorization, {}};
        rank = (rank + 1) % 40;
        HttpResponse answer;
        if (api.Screen(request)) {
            state.SkipWithError("the token was refused");
            break;
        }
        api.Handle(std::move(request), [&answer](HttpResponse response) { answer = std::move(response); });
        if (answer.status != 200) {
            state.SkipWithError("the level was not served");
            break;
        }
        benchmark::DoNotOptimize(answer.body.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LevelRequestThroughTheHandler)->Unit(benchmark::kMicrosecond);

void OneAnswerPostPerTransaction(benchmark::State& state) {
    BundledStore bundled;
    int player = 0;
    for (auto _ : state) {
        const PlayerPost post = APost(++player);
        bundled.store.AddPosts(std::span(&post, 1));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OneAnswerPostPerTransaction)->Unit(benchmark::kMicrosecond)->UseRealTime();

// As many posts in flight as the argument, each answered when its transaction commits.
void AnswerPostsGroupedByTheWriter(benchmark::State& state) {
    BundledStore bundled;
    LevelServer::PostWriter posts([&](std::span<const PlayerPost> batch) { bundled.store.AddPosts(batch); });
    const auto inFlight = static_cast<int>(state.range(0));
    std::mutex mutex;
    std::condition_variable answered;
    int pending = 0;
    int player = 0;
    for (auto _ : state) {
        {
            std::lock_guard lock(mutex);
            pending = inFlight;
        }
        for (int i = 0; i < inFlight; ++i) {
            posts.Submit(APost(++player), [&](bool) {
                std::lock_guard lock(mutex);
                if (--pending == 0) {
                    answered.notify_one();
                }
            });
        }
        std::unique_lock lock(mutex);
        answered.wait(lock, [&] { return pending == 0; });
    }
    state.SetItemsProcessed(state.iterations() * inFlight);
}
BENCHMARK(AnswerPostsGroupedByTheWriter)->Arg(64)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

// The one writer of players' posts: posts that arrive while a transaction commits wait for the
// next one, which stores them all, so the store's cost per commit is shared by every post in it.
// A post is answered only once its transaction has committed, or has failed.
#pragma once

#include "level_store.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

namespace LevelServer {

class PostWriter {
public:
    // Stores a batch in one transaction, all or nothing; throws when nothing was stored.
    using Commit = std::function<void(std::span<const PlayerPost>)>;
    // Told, on the writer's thread, whether the post's transaction committed.
    using Done = std::function<void(bool stored)>;

    explicit PostWriter(Commit commit);
    // Commits what is already submitted, then stops.
    ~PostWriter();
    PostWriter(const PostWriter&) = delete;
    PostWriter& operator=(const PostWriter&) = delete;

    // Safe from any thread.
    void Submit(PlayerPost post, Done done);

private:
    void Run(std::stop_token stop);
    void CommitBatch(std::span<const PlayerPost> posts, std::span<const Done> done);

    Commit commit_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<PlayerPost> queuedPosts_;
    std::vector<Done> queuedDone_;
    std::jthread thread_;
};

}  // namespace LevelServer

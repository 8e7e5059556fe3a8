/*
 * Gathers posts from many threads into batches that one thread commits. Submit queues a post with
 * its callback and wakes Run, which moves up to MaxBatch of them out under the mutex and passes
 * them to CommitBatch with the mutex released, so submitters never wait for a commit. The two
 * queues run in parallel: equal positions belong to the same post.
 */
#include "post_writer.h"

#include "platform/base/log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace LevelServer {
namespace {

// A bound on one transaction, so a crowd of posts is not answered all at once after a long wait.
constexpr std::size_t MaxBatch = 1024;

}  // namespace

// The thread may enter Run at once, so thread_ is the last member declared: the mutex, condition
// and queues already exist by then.
PostWriter::PostWriter(Commit commit)
    : commit_(std::move(commit)), thread_([this](std::stop_token stop) { Run(stop); }) {}

PostWriter::~PostWriter() {
    thread_.request_stop();
    thread_.join();
}

void PostWriter::Submit(PlayerPost post, Done done) {
    std::lock_guard lock(mutex_);
    queuedPosts_.push_back(std::move(post));
    queuedDone_.push_back(std::move(done));
    wake_.notify_one();
}

void PostWriter::Run(std::stop_token stop) {
    std::vector<PlayerPost> posts;
    std::vector<Done> done;
    for (;;) {
        {
            // The wait returns false only when a stop is requested and the queue is empty, so
            // leaving here loses no post.
            std::unique_lock lock(mutex_);
            // Once stopped, what was submitted is still committed before the thread ends.
            if (!wake_.wait(lock, stop, [this] { return !queuedPosts_.empty(); })) {
                return;
            }
            // With 1500 posts queued, this pass takes 1024 and the next finds the other 476
            // without sleeping.
            const auto taken = static_cast<std::ptrdiff_t>(std::min(queuedPosts_.size(), MaxBatch));
            posts.assign(std::make_move_iterator(queuedPosts_.begin()),
                         std::make_move_iterator(queuedPosts_.begin() + taken));
            done.assign(std::make_move_iterator(queuedDone_.begin()),
                        std::make_move_iterator(queuedDone_.begin() + taken));
            queuedPosts_.erase(queuedPosts_.begin(), queuedPosts_.begin() + taken);
            queuedDone_.erase(queuedDone_.begin(), queuedDone_.begin() + taken);
        }
        CommitBatch(posts, done);
    }
}

void PostWriter::CommitBatch(std::span<const PlayerPost> posts, std::span<const Done> done) {
    bool stored = true;
    try {
        commit_(posts);
    } catch (const std::exception& error) {
        Platform::Log::Error("a batch of " + std::to_string(posts.size()) + " posts was not stored: " + error.what());
        stored = false;
    }
    // The batch shares one outcome, so a single failing post makes all its callbacks receive
    // false.
    for (const Done& each : done) {
        each(stored);
    }
}

}  // namespace LevelServer

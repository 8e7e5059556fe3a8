/*
 * Tests a writer that gathers submitted posts into batches, hands each batch to a commit function
 * and tells each post whether it was stored. RecordingCommit takes the place of the store and can
 * block inside a commit, which lets a test decide what arrives meanwhile. Outcomes collects the
 * answers by level id. Both are used from more than one thread, so each guards its state with a
 * mutex and wakes waiters through a condition variable.
 */
#include "post_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using LevelServer::AnswerPost;
using LevelServer::PlayerPost;
using LevelServer::PostWriter;
using LevelServer::VotePost;

// Works for each kind of post because they share the member idLevel.
std::string IdOf(const PlayerPost& post) {
    return std::visit([](const auto& each) { return each.idLevel; }, post);
}

// A store stand-in that records each batch, can hold a commit until released, and fails every
// batch that holds a post for the level "poison".
class RecordingCommit {
public:
    void operator()(std::span<const PlayerPost> posts) {
        std::unique_lock lock(mutex_);
        std::vector<std::string> ids;
        for (const PlayerPost& post : posts) ids.push_back(IdOf(post));
        // The batch is recorded before the wait, so that WaitForBatches can see a commit that is
        // still held.
        batches_.push_back(ids);
        changed_.notify_all();
        // Waiting gives up the mutex, without which Release could never get in to clear the flag.
        changed_.wait(lock, [this] { return !holding_; });
        // The check comes after recording, so a failed batch still shows up in Batches.
        if (std::find(ids.begin(), ids.end(), "poison") != ids.end()) {
            throw std::runtime_error("disk full");
        }
    }

    // Must come before the Submit whose commit is to be held, or that commit may already have
    // passed the wait.
    void Hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        holding_ = false;
        changed_.notify_all();
    }
    void WaitForBatches(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return batches_.size() >= count; });
    }
    std::vector<std::vector<std::string>> Batches() {
        std::lock_guard lock(mutex_);
        return batches_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    std::vector<std::vector<std::string>> batches_;
};

// What each post was told, by level id.
class Outcomes {
public:
    // The callback keeps a pointer to this object, so the object must outlive the writer that
    // calls it.
    PostWriter::Done For(const std::string& id) {
        return [this, id](bool stored) {
            std::lock_guard lock(mutex_);
            stored_[id] = stored;
            changed_.notify_all();
        };
    }
    // Counts distinct ids, not calls: a second answer for the same id replaces the first and would
    // not raise the count.
    std::map<std::string, bool> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stored_.size() >= count; });
        return stored_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, bool> stored_;
};

TEST(PostWriter, PostsThatArriveDuringACommitShareTheNextAndAFailedOneAnswersExactlyItsPosts) {
    RecordingCommit commit;
    Outcomes outcomes;
    // The lambda refers to the commit object because its mutex makes it impossible to copy. The
    // writer is declared last and so destroyed first, while the objects it calls still exist.
    PostWriter writer([&commit](std::span<const PlayerPost> posts) { commit(posts); });

    commit.Hold();
    writer.Submit(AnswerPost{"first", "en", "US", {"NAP"}}, outcomes.For("first"));
    // Makes sure that the first post is alone in its commit; otherwise the later ones might join
    // the same batch.
    commit.WaitForBatches(1);
    // While the first transaction commits, three more posts arrive: one of them cannot be stored.
    writer.Submit(AnswerPost{"poison", "en", "US", {}}, outcomes.For("poison"));
    writer.Submit(VotePost{"liked", true}, outcomes.For("liked"));
    writer.Submit(AnswerPost{"third", "en", "GB", {"TV"}}, outcomes.For("third"));
    commit.Release();
    // The map is sorted by id, hence this order. The posts liked and third fail only because they
    // share a batch with poison.
    EXPECT_THAT(outcomes.WaitFor(4), testing::ElementsAre(testing::Pair("first", true), testing::Pair("liked", false),
                                                          testing::Pair("poison", false), testing::Pair("third", false)));
    // A failed batch must not stop the writer: a later post is still stored.
    writer.Submit(VotePost{"later", false}, outcomes.For("later"));
    EXPECT_EQ(outcomes.WaitFor(5).at("later"), true);
    EXPECT_THAT(commit.Batches(), testing::ElementsAre(testing::ElementsAre("first"),
                                                       testing::ElementsAre("poison", "liked", "third"),
                                                       testing::ElementsAre("later")));
}

TEST(PostWriter, StoresWhatWasSubmittedBeforeItStops) {
    RecordingCommit commit;
    Outcomes outcomes;
    {
        // The inner scope destroys the writer before the checks, and its destructor has to deal
        // with what is still queued.
        PostWriter writer([&commit](std::span<const PlayerPost> posts) { commit(posts); });
        for (const char* id : {"a", "b", "c"}) writer.Submit(VotePost{id, true}, outcomes.For(id));
    }
    EXPECT_THAT(outcomes.WaitFor(3), testing::Each(testing::Pair(testing::_, true)));
    std::size_t stored = 0;
    // How the three posts are split into batches depends on timing, so only their total is
    // checked.
    for (const auto& batch : commit.Batches()) stored += batch.size();
    EXPECT_EQ(stored, 3u);
}

}  // namespace

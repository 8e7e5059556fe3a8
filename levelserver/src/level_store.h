// The server's store: the imported packs (their levels with the answers already encrypted for the
// game, and the countries of each regional pack), the posted guesses and the votes. Safe to share
// between the server's threads.
#pragma once

#include "answer_post.h"
#include "sqlite_database.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace LevelServer {

struct StoredLevel {
    std::string id;
    std::string lang;
    std::string region;  // the regional pack's region; empty in the language's plain pack
    std::int64_t rank = 0;
    std::string mode;
    std::string theme;
    std::string content;           // the plain answers or script, joined with ","
    std::string encryptedContent;  // what the game receives: Base64 of the AES content
    std::string alternatives;           // the plain alternatives (JSON lists), or "" when none
    std::string encryptedAlternatives;  // what the game receives, or "" when none
    std::int32_t prejoker = 0;
    std::vector<std::int32_t> preanswer;
    bool stats = true;
    std::int32_t indexBackground = 0;
};

// Which levels a pack replaces (lang and region) and, for a regional pack, whom it is served to.
struct StoredPack {
    std::string lang;
    std::string region;
    std::vector<std::string> countries;
};

// A regional pack serves the country in the language.
struct PackCountry {
    std::string lang;
    std::string country;  // upper case
    std::string region;
};

// What the server sends, read in one transaction: every level, the countries of every regional
// pack, and the content version they make up.
struct StoredContent {
    std::int64_t version = 0;
    std::vector<StoredLevel> levels;
    std::vector<PackCountry> countries;
};

struct VotePost {
    std::string idLevel;
    bool like = false;
};

using PlayerPost = std::variant<AnswerPost, VotePost>;

struct VoteCounts {
    std::int64_t likes = 0;
    std::int64_t dislikes = 0;
};

class LevelStore {
public:
    explicit LevelStore(const std::filesystem::path& file);

    // Replaces the levels and countries of each pack in `packs` (the other packs of a language
    // stay) by `levels`, in one transaction that also moves the content version on: on any failure
    // (an id used by another pack, a country that another regional pack of the language already
    // serves) nothing changes.
    void ReplacePacks(const std::vector<StoredPack>& packs, const std::vector<StoredLevel>& levels);

    // Changes whenever the levels or countries change, whichever process changed them.
    std::int64_t ContentVersion();
    StoredContent Content();
    // How many content changes went through this object, read without touching the database, so
    // that what this process changed can be seen at once.
    std::uint64_t ContentChangesHere() const { return contentChangesHere_.load(std::memory_order_acquire); }

    std::optional<StoredLevel> LevelById(const std::string& id);
    // The countries a regional pack is served to, in the pack's order; none for a plain pack.
    std::vector<std::string> Countries(const std::string& lang, const std::string& region);
    // Every level, by language and then rank.
    std::vector<StoredLevel> AllLevels();

    // Stores the posts in one transaction: all of them, or none when it throws.
    void AddPosts(std::span<const PlayerPost> posts);

    // Every answer post of the level in the order received, each a list of guesses in the order
    // typed.
    std::vector<std::vector<std::string>> AnswerPosts(const std::string& idLevel);
    VoteCounts Votes(const std::string& idLevel);

private:
    void RemovePack(const StoredPack& pack);
    void InsertCountries(const StoredPack& pack);
    void InsertLevel(const StoredLevel& level);

    void InsertPost(const AnswerPost& post);
    void InsertPost(const VotePost& post);

    std::mutex mutex_;
    Database db_;
    // The statements of every post, prepared once the schema exists.
    std::optional<Statement> insertAnswerPost_;
    std::optional<Statement> insertGuess_;
    std::optional<Statement> insertVote_;
    std::atomic<std::uint64_t> contentChangesHere_{0};
};

}  // namespace LevelServer

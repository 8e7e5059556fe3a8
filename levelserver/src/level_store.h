// The server's store: the imported packs (their levels with the answers already encrypted for the
// game, and the countries of each regional pack), the posted guesses and the votes. Safe to share
// between the server's threads.
#pragma once

#include "sqlite_database.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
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

struct VoteCounts {
    std::int64_t likes = 0;
    std::int64_t dislikes = 0;
};

class LevelStore {
public:
    explicit LevelStore(const std::filesystem::path& file);

    // Replaces the levels and countries of each pack in `packs` (the other packs of a language
    // stay) by `levels`, in one transaction: on any failure (an id used by another pack, a country
    // that another regional pack of the language already serves) nothing changes.
    void ReplacePacks(const std::vector<StoredPack>& packs, const std::vector<StoredLevel>& levels);

    // The level at this rank of the pack served to the country (any letter case): the regional
    // pack of the language that lists the country, else the language's plain pack; none past its
    // last level.
    std::optional<StoredLevel> LevelAt(const std::string& lang, const std::string& country, std::int64_t rank);
    std::optional<StoredLevel> LevelById(const std::string& id);
    bool HasLevel(const std::string& id);
    // The countries a regional pack is served to, in the pack's order; none for a plain pack.
    std::vector<std::string> Countries(const std::string& lang, const std::string& region);
    // Every level, by language and then rank.
    std::vector<StoredLevel> AllLevels();

    void AddAnswerPost(const std::string& idLevel, const std::string& lang,
                       const std::string& country, const std::vector<std::string>& guesses);
    void AddVote(const std::string& idLevel, bool like);

    // Every answer post of the level in the order received, each a list of guesses in the order
    // typed.
    std::vector<std::vector<std::string>> AnswerPosts(const std::string& idLevel);
    VoteCounts Votes(const std::string& idLevel);

private:
    void RemovePack(const StoredPack& pack);
    void InsertCountries(const StoredPack& pack);
    void InsertLevel(const StoredLevel& level);

    std::mutex mutex_;
    Database db_;
    // The statements of the hot path, prepared once the schema exists.
    std::optional<Statement> levelAt_;
    std::optional<Statement> hasLevel_;
};

}  // namespace LevelServer

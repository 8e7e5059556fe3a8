// The server's store: the imported levels (answers already encrypted for the game), the posted
// guesses and the votes. Safe to share between the server's threads.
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
    std::int64_t rank = 0;
    std::string mode;
    std::string theme;
    std::string content;           // the plain answers or script, joined with ","
    std::string encryptedContent;  // what the game receives: Base64 of the AES content
    std::int32_t prejoker = 0;
    std::vector<std::int32_t> preanswer;
    bool stats = true;
    std::int32_t indexBackground = 0;
};

struct VoteCounts {
    std::int64_t likes = 0;
    std::int64_t dislikes = 0;
};

class LevelStore {
public:
    explicit LevelStore(const std::filesystem::path& file);

    // Replaces all levels of each language in `languages` by `levels`, in one transaction: on any
    // failure (such as an id used by another language) nothing changes.
    void ReplaceLanguages(const std::vector<std::string>& languages,
                          const std::vector<StoredLevel>& levels);

    // The level at this rank of the language, none past the last one.
    std::optional<StoredLevel> LevelAt(const std::string& lang, std::int64_t rank);
    bool HasLevel(const std::string& id);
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
    void InsertLevel(const StoredLevel& level);

    std::mutex mutex_;
    Database db_;
    // The statements of the hot path, prepared once the schema exists.
    std::optional<Statement> levelAt_;
    std::optional<Statement> hasLevel_;
};

}  // namespace LevelServer

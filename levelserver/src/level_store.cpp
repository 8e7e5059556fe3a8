#include "level_store.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace LevelServer {
namespace {

constexpr std::string_view Schema = R"sql(
CREATE TABLE IF NOT EXISTS levels(
  id TEXT PRIMARY KEY,
  lang TEXT NOT NULL,
  rank INTEGER NOT NULL,
  mode TEXT NOT NULL,
  theme TEXT NOT NULL,
  content TEXT NOT NULL,
  encrypted_content TEXT NOT NULL,
  prejoker INTEGER NOT NULL,
  preanswer TEXT NOT NULL,
  stats INTEGER NOT NULL,
  index_background INTEGER NOT NULL,
  UNIQUE(lang, rank));
CREATE TABLE IF NOT EXISTS answer_posts(
  post INTEGER PRIMARY KEY,
  id_level TEXT NOT NULL,
  lang TEXT NOT NULL,
  country TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS answer_posts_by_level ON answer_posts(id_level);
CREATE TABLE IF NOT EXISTS posted_guesses(
  post INTEGER NOT NULL REFERENCES answer_posts(post),
  position INTEGER NOT NULL,
  guess TEXT NOT NULL,
  PRIMARY KEY(post, position));
CREATE TABLE IF NOT EXISTS votes(
  vote INTEGER PRIMARY KEY,
  id_level TEXT NOT NULL,
  liked INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS votes_by_level ON votes(id_level);
)sql";

constexpr std::string_view LevelColumns =
    "id, lang, rank, mode, theme, content, encrypted_content, prejoker, preanswer, stats, "
    "index_background";

std::string IndicesToJson(const std::vector<std::int32_t>& indices) {
    return nlohmann::json(indices).dump();
}

std::vector<std::int32_t> IndicesFromJson(const std::string& text) {
    return nlohmann::json::parse(text).get<std::vector<std::int32_t>>();
}

std::int32_t NarrowColumn(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw DatabaseError("database: a stored level holds an out-of-range number");
    }
    return static_cast<std::int32_t>(value);
}

StoredLevel LevelFromRow(const Statement& row) {
    StoredLevel level;
    level.id = row.Text(0);
    level.lang = row.Text(1);
    level.rank = row.Integer(2);
    level.mode = row.Text(3);
    level.theme = row.Text(4);
    level.content = row.Text(5);
    level.encryptedContent = row.Text(6);
    level.prejoker = NarrowColumn(row.Integer(7));
    level.preanswer = IndicesFromJson(row.Text(8));
    level.stats = row.Integer(9) != 0;
    level.indexBackground = NarrowColumn(row.Integer(10));
    return level;
}

// Rewinds a cached statement whatever way the caller leaves.
struct ResetOnExit {
    Statement& statement;
    ~ResetOnExit() { statement.Reset(); }
};

}  // namespace

LevelStore::LevelStore(const std::filesystem::path& file) : db_(file) {
    db_.Execute(Schema);
    levelAt_.emplace(db_.Prepare("SELECT " + std::string(LevelColumns) +
                                 " FROM levels WHERE lang = ?1 AND rank = ?2"));
    hasLevel_.emplace(db_.Prepare("SELECT 1 FROM levels WHERE id = ?1"));
}

void LevelStore::ReplaceLanguages(const std::vector<std::string>& languages,
                                  const std::vector<StoredLevel>& levels) {
    std::lock_guard lock(mutex_);
    InTransaction(db_, [&] {
        Statement remove = db_.Prepare("DELETE FROM levels WHERE lang = ?1");
        for (const std::string& lang : languages) {
            remove.Bind(1, lang).Run();
            remove.Reset();
        }
        for (const StoredLevel& level : levels) {
            InsertLevel(level);
        }
    });
}

void LevelStore::InsertLevel(const StoredLevel& level) {
    Statement owner = db_.Prepare("SELECT lang FROM levels WHERE id = ?1");
    if (owner.Bind(1, level.id).Step()) {
        throw DatabaseError("the level id " + level.id + " is already used by the " +
                            owner.Text(0) + " levels");
    }
    Statement insert = db_.Prepare("INSERT INTO levels(" + std::string(LevelColumns) +
                                   ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    insert.Bind(1, level.id)
        .Bind(2, level.lang)
        .Bind(3, level.rank)
        .Bind(4, level.mode)
        .Bind(5, level.theme)
        .Bind(6, level.content)
        .Bind(7, level.encryptedContent)
        .Bind(8, std::int64_t{level.prejoker})
        .Bind(9, IndicesToJson(level.preanswer))
        .Bind(10, std::int64_t{level.stats ? 1 : 0})
        .Bind(11, std::int64_t{level.indexBackground})
        .Run();
}

std::optional<StoredLevel> LevelStore::LevelAt(const std::string& lang, std::int64_t rank) {
    std::lock_guard lock(mutex_);
    ResetOnExit reset{*levelAt_};
    if (!levelAt_->Bind(1, lang).Bind(2, rank).Step()) {
        return std::nullopt;
    }
    return LevelFromRow(*levelAt_);
}

bool LevelStore::HasLevel(const std::string& id) {
    std::lock_guard lock(mutex_);
    ResetOnExit reset{*hasLevel_};
    return hasLevel_->Bind(1, id).Step();
}

std::vector<StoredLevel> LevelStore::AllLevels() {
    std::lock_guard lock(mutex_);
    Statement query =
        db_.Prepare("SELECT " + std::string(LevelColumns) + " FROM levels ORDER BY lang, rank");
    std::vector<StoredLevel> levels;
    while (query.Step()) {
        levels.push_back(LevelFromRow(query));
    }
    return levels;
}

void LevelStore::AddAnswerPost(const std::string& idLevel, const std::string& lang,
                               const std::string& country,
                               const std::vector<std::string>& guesses) {
    std::lock_guard lock(mutex_);
    InTransaction(db_, [&] {
        Statement post = db_.Prepare(
            "INSERT INTO answer_posts(id_level, lang, country) VALUES(?1, ?2, ?3) RETURNING post");
        post.Bind(1, idLevel).Bind(2, lang).Bind(3, country);
        if (!post.Step()) {
            throw DatabaseError("database: the answer post was not stored");
        }
        const std::int64_t postId = post.Integer(0);
        post.Run();
        Statement guess =
            db_.Prepare("INSERT INTO posted_guesses(post, position, guess) VALUES(?1, ?2, ?3)");
        for (std::size_t i = 0; i < guesses.size(); ++i) {
            guess.Bind(1, postId).Bind(2, static_cast<std::int64_t>(i)).Bind(3, guesses[i]).Run();
            guess.Reset();
        }
    });
}

void LevelStore::AddVote(const std::string& idLevel, bool like) {
    std::lock_guard lock(mutex_);
    db_.Prepare("INSERT INTO votes(id_level, liked) VALUES(?1, ?2)")
        .Bind(1, idLevel)
        .Bind(2, std::int64_t{like ? 1 : 0})
        .Run();
}

std::vector<std::vector<std::string>> LevelStore::AnswerPosts(const std::string& idLevel) {
    std::lock_guard lock(mutex_);
    Statement query = db_.Prepare(
        "SELECT p.post, g.guess IS NULL, g.guess FROM answer_posts p "
        "LEFT JOIN posted_guesses g ON g.post = p.post "
        "WHERE p.id_level = ?1 ORDER BY p.post, g.position");
    query.Bind(1, idLevel);
    std::vector<std::vector<std::string>> posts;
    std::int64_t currentPost = -1;
    while (query.Step()) {
        if (posts.empty() || query.Integer(0) != currentPost) {
            currentPost = query.Integer(0);
            posts.emplace_back();
        }
        if (query.Integer(1) == 0) {
            posts.back().push_back(query.Text(2));
        }
    }
    return posts;
}

VoteCounts LevelStore::Votes(const std::string& idLevel) {
    std::lock_guard lock(mutex_);
    Statement query = db_.Prepare(
        "SELECT COALESCE(SUM(liked), 0), COALESCE(SUM(1 - liked), 0) FROM votes WHERE id_level = ?1");
    query.Bind(1, idLevel).Step();
    return VoteCounts{query.Integer(0), query.Integer(1)};
}

}  // namespace LevelServer

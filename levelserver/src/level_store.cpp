/*
 * Stores levels, the countries of regional packs, players' answer posts and votes in one SQLite
 * database. The constructor first brings the tables up to date, then prepares the two lookups that
 * are kept and reused; the other queries are prepared when they are needed. The kept statements
 * and the connection are shared, so the public operations hold mutex_ while they run. RemovePack,
 * InsertCountries and InsertLevel take no lock themselves and rely on ReplacePacks, which calls
 * them holding the mutex and inside its transaction.
 */
#include "level_store.h"

#include "locale_code.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace LevelServer {
namespace {

// Version 1 added regional packs (levels.region, pack_countries) and the alternatives.
constexpr std::int64_t SchemaVersion = 1;

// The plain pack has the region '', so UNIQUE(lang, region, rank) covers it like any other. The
// key of pack_countries gives a country at most one region per language. Posts and votes have no
// foreign key to levels: replacing a pack leaves them in place, and they belong again to whichever
// level carries the same id.
constexpr std::string_view Schema = R"sql(
CREATE TABLE IF NOT EXISTS levels(
  id TEXT PRIMARY KEY,
  lang TEXT NOT NULL,
  region TEXT NOT NULL,
  rank INTEGER NOT NULL,
  mode TEXT NOT NULL,
  theme TEXT NOT NULL,
  content TEXT NOT NULL,
  encrypted_content TEXT NOT NULL,
  alternatives TEXT NOT NULL,
  encrypted_alternatives TEXT NOT NULL,
  prejoker INTEGER NOT NULL,
  preanswer TEXT NOT NULL,
  stats INTEGER NOT NULL,
  index_background INTEGER NOT NULL,
  UNIQUE(lang, region, rank));
CREATE TABLE IF NOT EXISTS pack_countries(
  lang TEXT NOT NULL,
  country TEXT NOT NULL,
  region TEXT NOT NULL,
  PRIMARY KEY(lang, country));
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

// A store written before regional packs keeps its levels: they become the plain packs of their
// languages, without alternatives.
constexpr std::string_view LevelsBeforeRegions = R"sql(
ALTER TABLE levels RENAME TO levels_before_regions;
)sql";
// Runs only after Schema has created the new levels table. The two empty strings fill alternatives
// and encrypted_alternatives, which the old table lacks.
constexpr std::string_view CopyLevelsBeforeRegions = R"sql(
INSERT INTO levels(id, lang, region, rank, mode, theme, content, encrypted_content, alternatives,
                   encrypted_alternatives, prejoker, preanswer, stats, index_background)
  SELECT id, lang, '', rank, mode, theme, content, encrypted_content, '', '', prejoker, preanswer,
         stats, index_background FROM levels_before_regions;
DROP TABLE levels_before_regions;
)sql";

// This order is a contract: LevelFromRow reads by position counted from 0 and InsertLevel binds by
// position counted from 1, so rank is column 3 there and parameter 4 here. A new column means
// changing all three together.
constexpr std::string_view LevelColumns =
    "id, lang, region, rank, mode, theme, content, encrypted_content, alternatives, "
    "encrypted_alternatives, prejoker, preanswer, stats, index_background";

// The list {0, 3} is stored as "[0,3]" and an empty list as "[]", which IndicesFromJson reads back
// as an empty list.
std::string IndicesToJson(const std::vector<std::int32_t>& indices) {
    return nlohmann::json(indices).dump();
}

std::vector<std::int32_t> IndicesFromJson(const std::string& text) {
    return nlohmann::json::parse(text).get<std::vector<std::int32_t>>();
}

// SQLite integers have 64 bits. A stored 2147483648 throws here instead of wrapping to a negative
// number.
std::int32_t NarrowColumn(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw DatabaseError("database: a stored level holds an out-of-range number");
    }
    return static_cast<std::int32_t>(value);
}

// The statement must stand on a row, that is, its last Step returned true, and must select
// LevelColumns.
StoredLevel LevelFromRow(const Statement& row) {
    StoredLevel level;
    level.id = row.Text(0);
    level.lang = row.Text(1);
    level.region = row.Text(2);
    level.rank = row.Integer(3);
    level.mode = row.Text(4);
    level.theme = row.Text(5);
    level.content = row.Text(6);
    level.encryptedContent = row.Text(7);
    level.alternatives = row.Text(8);
    level.encryptedAlternatives = row.Text(9);
    level.prejoker = NarrowColumn(row.Integer(10));
    level.preanswer = IndicesFromJson(row.Text(11));
    level.stats = row.Integer(12) != 0;
    level.indexBackground = NarrowColumn(row.Integer(13));
    return level;
}

// SQLite reports 0 for a database that never set user_version, so a new file and a store from
// before regional packs look the same here; HasTable tells them apart.
std::int64_t StoredSchemaVersion(Database& db) {
    Statement version = db.Prepare("PRAGMA user_version");
    return version.Step() ? version.Integer(0) : 0;
}

bool HasTable(Database& db, std::string_view table) {
    return db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1").Bind(1, table).Step();
}

// The version is checked inside the transaction, together with the changes that depend on it. A
// store with a version above SchemaVersion is left as it is.
void CreateOrUpgradeSchema(Database& db) {
    InTransaction(db, [&] {
        if (StoredSchemaVersion(db) >= SchemaVersion) {
            return;
        }
        // Asked before Schema runs, because Schema creates a levels table itself.
        const bool before = HasTable(db, "levels");
        if (before) {
            // The rename frees the name; otherwise CREATE TABLE IF NOT EXISTS would keep the old
            // table, which has no region column.
            db.Execute(LevelsBeforeRegions);
        }
        db.Execute(Schema);
        if (before) {
            db.Execute(CopyLevelsBeforeRegions);
        }
        db.Execute("PRAGMA user_version = " + std::to_string(SchemaVersion));
    });
}

// Rewinds a cached statement whatever way the caller leaves.
struct ResetOnExit {
    Statement& statement;
    ~ResetOnExit() { statement.Reset(); }
};

}  // namespace

LevelStore::LevelStore(const std::filesystem::path& file) : db_(file) {
    // SQLite resolves tables and columns when a statement is prepared, so the schema must be
    // current before the lookups below.
    CreateOrUpgradeSchema(db_);
    // The pack of a country is the regional pack that lists it, else the language's plain pack.
    levelAt_.emplace(db_.Prepare("SELECT " + std::string(LevelColumns) +
                                 " FROM levels WHERE lang = ?1 AND rank = ?3 AND region = COALESCE("
                                 "(SELECT region FROM pack_countries WHERE lang = ?1 AND country = ?2), '')"));
    hasLevel_.emplace(db_.Prepare("SELECT 1 FROM levels WHERE id = ?1"));
}

// Swaps the listed packs for the given levels and leaves other packs alone. A listed pack without
// levels ends up removed.
void LevelStore::ReplacePacks(const std::vector<StoredPack>& packs, const std::vector<StoredLevel>& levels) {
    std::lock_guard lock(mutex_);
    // All removals come before any insert, so a country or level id can move between packs in one
    // call. If MX moves from es_419 to es_MX, inserting es_MX before es_419 is deleted would be
    // refused as a conflict.
    InTransaction(db_, [&] {
        for (const StoredPack& pack : packs) {
            RemovePack(pack);
        }
        for (const StoredPack& pack : packs) {
            InsertCountries(pack);
        }
        for (const StoredLevel& level : levels) {
            InsertLevel(level);
        }
    });
}

void LevelStore::RemovePack(const StoredPack& pack) {
    // A table name cannot be a bound parameter, so it is joined into the text from this fixed
    // list; the language and region are bound.
    for (const char* table : {"levels", "pack_countries"}) {
        db_.Prepare("DELETE FROM " + std::string(table) + " WHERE lang = ?1 AND region = ?2")
            .Bind(1, pack.lang)
            .Bind(2, pack.region)
            .Run();
    }
}

// A country served by two regional packs of one language would get either, by chance.
void LevelStore::InsertCountries(const StoredPack& pack) {
    // The lookup also sees rows inserted earlier in this loop, so a pack that lists "mx" and "MX"
    // is refused as well.
    Statement owner = db_.Prepare("SELECT region FROM pack_countries WHERE lang = ?1 AND country = ?2");
    Statement insert = db_.Prepare("INSERT INTO pack_countries(lang, country, region) VALUES(?1, ?2, ?3)");
    for (const std::string& country : pack.countries) {
        const std::string code = UpperCaseCountry(country);
        if (owner.Bind(1, pack.lang).Bind(2, code).Step()) {
            throw DatabaseError("the country " + code + " of the " + pack.lang + "_" + pack.region +
                                " pack already gets the " + pack.lang + "_" + owner.Text(0) + " levels");
        }
        // SQLite refuses new bindings on a statement that was stepped and not reset, so both
        // statements are rewound before the next country.
        owner.Reset();
        insert.Bind(1, pack.lang).Bind(2, code).Bind(3, pack.region).Run();
        insert.Reset();
    }
}

// Level ids are unique across all packs, not just within one. Looking up the owner first lets the
// error name the pack, which the primary key's own failure would not.
void LevelStore::InsertLevel(const StoredLevel& level) {
    Statement owner = db_.Prepare("SELECT lang, region FROM levels WHERE id = ?1");
    if (owner.Bind(1, level.id).Step()) {
        const std::string pack = owner.Text(1).empty() ? owner.Text(0) : owner.Text(0) + "_" + owner.Text(1);
        throw DatabaseError("the level id " + level.id + " is already used by the " + pack + " levels");
    }
    Statement insert = db_.Prepare("INSERT INTO levels(" + std::string(LevelColumns) +
                                   ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
    insert.Bind(1, level.id)
        .Bind(2, level.lang)
        .Bind(3, level.region)
        .Bind(4, level.rank)
        .Bind(5, level.mode)
        .Bind(6, level.theme)
        .Bind(7, level.content)
        .Bind(8, level.encryptedContent)
        .Bind(9, level.alternatives)
        .Bind(10, level.encryptedAlternatives)
        .Bind(11, std::int64_t{level.prejoker})
        .Bind(12, IndicesToJson(level.preanswer))
        .Bind(13, std::int64_t{level.stats ? 1 : 0})
        .Bind(14, std::int64_t{level.indexBackground})
        .Run();
}

// With MX listed for es_419, "es" and "mx" select region "419"; an unlisted country gives NULL,
// which COALESCE turns into '', the plain pack. A regional pack that has no level at this rank
// gives nullopt, without falling back to the plain pack.
std::optional<StoredLevel> LevelStore::LevelAt(const std::string& lang, const std::string& country,
                                               std::int64_t rank) {
    std::lock_guard lock(mutex_);
    // Declared after the lock and so destroyed before it: the shared statement is rewound while
    // the mutex is still held, and after the returned level has been read from its row.
    ResetOnExit reset{*levelAt_};
    if (!levelAt_->Bind(1, lang).Bind(2, UpperCaseCountry(country)).Bind(3, rank).Step()) {
        return std::nullopt;
    }
    return LevelFromRow(*levelAt_);
}

std::optional<StoredLevel> LevelStore::LevelById(const std::string& id) {
    std::lock_guard lock(mutex_);
    Statement query = db_.Prepare("SELECT " + std::string(LevelColumns) + " FROM levels WHERE id = ?1");
    if (!query.Bind(1, id).Step()) {
        return std::nullopt;
    }
    return LevelFromRow(query);
}

// Rows are inserted in the pack's own order, and ordering by rowid gives that order back. The
// codes come back in upper case; a pack without countries gives an empty list.
std::vector<std::string> LevelStore::Countries(const std::string& lang, const std::string& region) {
    std::lock_guard lock(mutex_);
    Statement query = db_.Prepare("SELECT country FROM pack_countries WHERE lang = ?1 AND region = ?2 ORDER BY rowid");
    query.Bind(1, lang).Bind(2, region);
    std::vector<std::string> countries;
    while (query.Step()) {
        countries.push_back(query.Text(0));
    }
    return countries;
}

bool LevelStore::HasLevel(const std::string& id) {
    std::lock_guard lock(mutex_);
    ResetOnExit reset{*hasLevel_};
    return hasLevel_->Bind(1, id).Step();
}

// The levels of one pack come out together in rank order, a language's plain pack before its
// regional ones because '' sorts first.
std::vector<StoredLevel> LevelStore::AllLevels() {
    std::lock_guard lock(mutex_);
    Statement query =
        db_.Prepare("SELECT " + std::string(LevelColumns) + " FROM levels ORDER BY lang, region, rank");
    std::vector<StoredLevel> levels;
    while (query.Step()) {
        levels.push_back(LevelFromRow(query));
    }
    return levels;
}

// Stores the post and its guesses in one transaction; an empty list stores the post alone. The
// level id is not checked here, so callers ask HasLevel first.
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
        // Runs the RETURNING statement to its end; the id is copied out beforehand because the row
        // is gone afterwards.
        post.Run();
        Statement guess =
            db_.Prepare("INSERT INTO posted_guesses(post, position, guess) VALUES(?1, ?2, ?3)");
        // The index is stored as the position, which keeps the order of the guesses and allows the
        // same guess twice in a post.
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

// The LEFT JOIN keeps posts without guesses, as one row with a NULL guess. Post 4 with "a" and "b"
// and post 5 with none give three rows and the result {{a, b}, {}}.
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
        // Rows are sorted by post, so a changed id means a new list begins.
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
    // SUM over no rows is NULL, hence COALESCE. Liked values 1, 1, 0 give 2 likes and 1 dislike.
    // An aggregate without GROUP BY yields exactly one row, even for an unknown level.
    Statement query = db_.Prepare(
        "SELECT COALESCE(SUM(liked), 0), COALESCE(SUM(1 - liked), 0) FROM votes WHERE id_level = ?1");
    query.Bind(1, idLevel).Step();
    return VoteCounts{query.Integer(0), query.Integer(1)};
}

}  // namespace LevelServer

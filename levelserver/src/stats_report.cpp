/*
 * Gathers for each stored level its plays, its votes and the guesses that missed, and prints them
 * as JSON or as an aligned table. CollectStats does the reading: it loads a level's posts once,
 * takes their number as the plays and tallies the same posts for the unmatched guesses. WriteStats
 * works on the finished list and needs no store. Guesses are grouped by normal form but shown as
 * first spelled.
 */
#include "stats_report.h"

#include "level_answers.h"

#include "rules/models/locale.h"
#include "rules/toolkit.h"
#include "platform/base/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iomanip>
#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace LevelServer {
namespace {

using Vantle::Appendix::Toolkit;

// The game judged each guess under its player's locale. A regional pack's players share its
// rules, so its first country stands for them all; a plain pack's players have no region.
Vantle::Models::Locale JudgingLocale(LevelStore& store, const StoredLevel& level) {
    if (level.region.empty()) {
        return Vantle::Models::Locale(level.lang);
    }
    const std::vector<std::string> countries = store.Countries(level.lang, level.region);
    // A region without countries falls back to the language alone, since front() on an empty list
    // is undefined.
    return countries.empty() ? Vantle::Models::Locale(level.lang) : Vantle::Models::Locale(level.lang, countries.front());
}

// The count for one normal form. firstSeen is its place in the order of appearance and settles
// ties in the ranking.
struct Tally {
    std::string firstSpelling;
    std::int64_t players = 0;
    std::size_t firstSeen = 0;
};

std::vector<GuessCount> MostFrequentUnmatched(const StoredLevel& level, const Vantle::Models::Locale& locale,
                                              const std::vector<std::vector<std::string>>& posts) {
    // A learning level's answers come from the players: every guess counts.
    std::optional<LevelAnswers> answers;
    // For a learning level this stays empty, which switches off the Judge test in the loop below.
    if (level.mode != "learning") {
        answers.emplace(level, locale);
    }
    std::map<std::u16string, Tally> tallies;
    for (const auto& post : posts) {
        // Starts empty for each post, so a form counts once per post. If Nap, NAP and nap share a
        // normal form, the posts [Nap, NAP] and [nap] give one tally, spelled Nap, with 2 players.
        std::set<std::u16string> counted;
        for (const std::string& guess : post) {
            std::u16string form = Toolkit::PreprocessString(Platform::Text::ToUtf16(guess), locale.Culture());
            // A guess whose normal form is empty has nothing left to compare. Forms already
            // counted are skipped before the costlier Judge.
            if (form.empty() || counted.contains(form) || (answers && answers->Judge(form).Found())) {
                continue;
            }
            // try_emplace leaves an existing tally alone, which keeps the first spelling. The size
            // is taken before the insertion, so new forms are numbered 0, 1, 2 as they appear.
            Tally& tally = tallies.try_emplace(form, Tally{guess, 0, tallies.size()}).first->second;
            ++tally.players;
            counted.insert(std::move(form));
        }
    }
    std::vector<Tally> ranked;
    for (auto& [form, tally] : tallies) {
        ranked.push_back(std::move(tally));
    }
    // The map yields forms in key order, so the order of appearance has to come from firstSeen. It
    // differs for each form, so no two tallies compare equal and an unstable sort still gives one
    // fixed result.
    std::sort(ranked.begin(), ranked.end(), [](const Tally& a, const Tally& b) {
        return a.players != b.players ? a.players > b.players : a.firstSeen < b.firstSeen;
    });
    std::vector<GuessCount> shown;
    for (std::size_t i = 0; i < ranked.size() && i < UnmatchedShown; ++i) {
        shown.push_back(GuessCount{ranked[i].firstSpelling, ranked[i].players});
    }
    return shown;
}

void WriteJson(const std::vector<LevelStats>& stats, std::ostream& out) {
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelStats& level : stats) {
        nlohmann::json unmatched = nlohmann::json::array();
        for (const GuessCount& guess : level.unmatched) {
            // The JSON library reads a braced list of pairs that each start with a string as an
            // object, here with the members guess and players.
            unmatched.push_back({{"guess", guess.guess}, {"players", guess.players}});
        }
        levels.push_back({{"id", level.id},
                          {"lang", level.lang},
                          {"rank", level.rank},
                          {"theme", level.theme},
                          {"plays", level.plays},
                          {"likes", level.votes.likes},
                          {"dislikes", level.votes.dislikes},
                          {"unmatched", unmatched}});
    }
    // Guesses are players' text: bytes that are not valid UTF-8 are replaced, where the default
    // would make dump throw. Accented letters are written as they are, not as escapes.
    out << levels.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::string UnmatchedColumn(const LevelStats& level) {
    std::string text;
    for (const GuessCount& guess : level.unmatched) {
        if (!text.empty()) {
            text += ", ";
        }
        text += guess.guess + " (" + std::to_string(guess.players) + ")";
    }
    return text;
}

void WriteTable(const std::vector<LevelStats>& stats, std::ostream& out) {
    // The width of the heading "id", which is also the least width of the column.
    std::size_t idWidth = 2;
    for (const LevelStats& level : stats) {
        idWidth = std::max(idWidth, level.id.size());
    }
    const auto width = static_cast<int>(idWidth);
    out << std::left << std::setw(width) << "id" << std::right << std::setw(7) << "plays"
        << std::setw(7) << "likes" << std::setw(10) << "dislikes" << "  unmatched guesses\n";
    for (const LevelStats& level : stats) {
        // setw holds for the next output alone and is repeated for each column, while left and
        // right stay in force and must be switched within each row.
        out << std::left << std::setw(width) << level.id << std::right << std::setw(7) << level.plays
            << std::setw(7) << level.votes.likes << std::setw(10) << level.votes.dislikes;
        if (!level.unmatched.empty()) {
            out << "  " << UnmatchedColumn(level);
        }
        out << '\n';
    }
}

}  // namespace

std::vector<LevelStats> CollectStats(LevelStore& store) {
    std::vector<LevelStats> stats;
    for (const StoredLevel& level : store.AllLevels()) {
        const auto posts = store.AnswerPosts(level.id);
        stats.push_back(LevelStats{level.id, level.lang, level.rank, level.theme,
                                   static_cast<std::int64_t>(posts.size()), store.Votes(level.id),
                                   MostFrequentUnmatched(level, JudgingLocale(store, level), posts)});
    }
    return stats;
}

void WriteStats(const std::vector<LevelStats>& stats, bool asJson, std::ostream& out) {
    if (asJson) {
        WriteJson(stats, out);
    } else {
        WriteTable(stats, out);
    }
}

}  // namespace LevelServer

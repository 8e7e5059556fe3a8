/*
 * Answers level lookups from an immutable snapshot that is replaced whole, never edited. Each
 * lookup goes through Current, which compares the snapshot's change count with the store's and
 * reloads first if they differ; RefreshIfChanged does the same by content version. loadMutex_
 * serialises the loads, while publishMutex_ guards just the pointer, so lookups that find the old
 * snapshot current are not held up by a load.
 */
#include "level_catalogue.h"

#include "level_record.h"
#include "locale_code.h"

#include <utility>

namespace LevelServer {

// Loads at once, so snapshot_ is never null; a store that cannot be read makes construction fail.
LevelCatalogue::LevelCatalogue(LevelStore& store) : store_(store), snapshot_(Load(store)) {}

std::shared_ptr<const ServedLevel> LevelCatalogue::Find(std::string_view lang, std::string_view country,
                                                        std::int64_t rank) {
    // Held for the whole lookup, since region and the iterators below point into it.
    const std::shared_ptr<const Snapshot> snapshot = Current();
    // Stays empty unless a regional pack lists the country, and plain packs are keyed by the empty
    // region. If "es" has region "419" listing "MX", then "mx" leads to "419" and an unlisted "ES"
    // to the plain pack.
    std::string_view region;
    if (const auto regions = snapshot->regionOfCountry.find(lang); regions != snapshot->regionOfCountry.end()) {
        if (const auto found = regions->second.find(UpperCaseCountry(country)); found != regions->second.end()) {
            region = found->second;
        }
    }
    const auto packs = snapshot->levelsByRank.find(lang);
    if (packs == snapshot->levelsByRank.end()) {
        return nullptr;
    }
    const auto pack = packs->second.find(region);
    if (pack == packs->second.end()) {
        return nullptr;
    }
    // A regional pack with no such rank gives nothing; the plain pack is not tried in its place.
    const auto level = pack->second.find(rank);
    if (level == pack->second.end()) {
        return nullptr;
    }
    // Shares the snapshot's ownership, so a reload cannot pull the level away from its holder.
    return std::shared_ptr<const ServedLevel>(snapshot, &level->second);
}

bool LevelCatalogue::HasLevel(std::string_view id) { return Current()->ids.contains(id); }

bool LevelCatalogue::RefreshIfChanged() {
    const std::int64_t version = store_.ContentVersion();
    // False when another thread has already loaded this version while this one waited for the
    // lock.
    return Reload([version](const Snapshot& current) { return current.version == version; });
}

std::shared_ptr<const LevelCatalogue::Snapshot> LevelCatalogue::Current() {
    std::shared_ptr<const Snapshot> snapshot = Published();
    if (snapshot->changesHere == store_.ContentChangesHere()) {
        return snapshot;
    }
    // The count is read again under the load lock, so of several requests that notice one change,
    // the first loads and the others reuse its result.
    Reload([this](const Snapshot& current) { return current.changesHere == store_.ContentChangesHere(); });
    return Published();
}

std::shared_ptr<const LevelCatalogue::Snapshot> LevelCatalogue::Published() const {
    std::shared_lock lock(publishMutex_);
    return snapshot_;
}

void LevelCatalogue::Publish(std::shared_ptr<const Snapshot> snapshot) {
    {
        std::unique_lock lock(publishMutex_);
        snapshot_.swap(snapshot);
    }
    // The old snapshot, when nobody holds it any more, is freed here, with no reader kept waiting.
}

template <typename StillCurrent>
bool LevelCatalogue::Reload(StillCurrent stillCurrent) {
    // One load at a time; whoever waited for it finds the snapshot current and loads nothing.
    std::lock_guard lock(loadMutex_);
    if (stillCurrent(*Published())) {
        return false;
    }
    // The load completes before anything is published; if it throws, the old snapshot stays in
    // place and a later call tries again.
    Publish(Load(store_));
    return true;
}

std::shared_ptr<const LevelCatalogue::Snapshot> LevelCatalogue::Load(LevelStore& store) {
    auto snapshot = std::make_shared<Snapshot>();
    // Counted before reading, so a change committed meanwhile makes the next request load again.
    snapshot->changesHere = store.ContentChangesHere();
    StoredContent content = store.Content();
    snapshot->version = content.version;
    for (PackCountry& country : content.countries) {
        // A country listed twice for one language keeps the region read last.
        snapshot->regionOfCountry[country.lang][std::move(country.country)] = std::move(country.region);
    }
    for (StoredLevel& level : content.levels) {
        snapshot->ids.insert(level.id);
        // The record and the pack's keys are taken from the level before it is moved into the map
        // below.
        std::string record = LevelRecordJson(level);
        auto& pack = snapshot->levelsByRank[level.lang][level.region];
        const std::int64_t rank = level.rank;
        // emplace keeps the first level at a rank and drops a later one with the same rank.
        pack.emplace(rank, ServedLevel{std::move(level), std::move(record)});
    }
    return snapshot;
}

}  // namespace LevelServer

// The levels as the server sends them, held in memory: a level request reads no database. The
// catalogue is loaded whole from the store and loaded again when the store's content changes:
// at once, for a change made through the same store object in this process, and at the next
// RefreshIfChanged, for a change another process made.
#pragma once

#include "level_store.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>

namespace LevelServer {

struct ServedLevel {
    StoredLevel level;
    std::string record;  // the level record, as JSON text
};

class LevelCatalogue {
public:
    explicit LevelCatalogue(LevelStore& store);

    // The level at this rank of the pack served to the country (any letter case): the regional
    // pack of the language that lists the country, else the language's plain pack; none past its
    // last level. The level stays valid as long as it is held, whatever is loaded meanwhile.
    std::shared_ptr<const ServedLevel> Find(std::string_view lang, std::string_view country, std::int64_t rank);
    bool HasLevel(std::string_view id);

    // Reads the store's content version and loads the content again when it moved on; true when
    // it did.
    bool RefreshIfChanged();

private:
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Snapshot {
        std::int64_t version = 0;
        std::uint64_t changesHere = 0;
        ByName<ByName<std::string>> regionOfCountry;                     // lang, COUNTRY: region
        ByName<ByName<std::map<std::int64_t, ServedLevel>>> levelsByRank;  // lang, region, rank
        std::set<std::string, std::less<>> ids;
    };

    std::shared_ptr<const Snapshot> Current();
    // Takes loadMutex_, and loads unless `stillCurrent` says the snapshot in place is good.
    template <typename StillCurrent>
    bool Reload(StillCurrent stillCurrent);
    static std::shared_ptr<const Snapshot> Load(LevelStore& store);

    std::shared_ptr<const Snapshot> Published() const;
    void Publish(std::shared_ptr<const Snapshot> snapshot);

    LevelStore& store_;
    std::mutex loadMutex_;
    // Readers never wait for each other, nor spin on a reader that was preempted.
    mutable std::shared_mutex publishMutex_;
    std::shared_ptr<const Snapshot> snapshot_;
};

}  // namespace LevelServer

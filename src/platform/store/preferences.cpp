/*
 * Provides the process's one preference store, backed by SQLite: Shared opens it on first use
 * unless Install has set one, and falls back to memory when finding the data folder fails. One
 * mutex guards opening and replacing, not the calls made on the store afterwards.
 */
#include "platform/store/preferences.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/store/preferences_sqlite.h"

#include <mutex>

namespace Platform {
namespace {

struct SharedStore {
    std::mutex mutex;
    std::unique_ptr<PreferenceStore> store;
};

SharedStore& TheSharedStore() {
    static SharedStore shared;
    return shared;
}

std::unique_ptr<PreferenceStore> OpenInDataFolder() {
    try {
        return PreferenceStore::Open(Files::DataFolder() / "preferences.sqlite");
    } catch (const Files::FileError& error) {
        Log::Error(std::string("No data folder for the preferences (") + error.what() + "); they are kept in memory only");
        return PreferenceStore::InMemory();
    }
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
    return SqlitePreferenceStore::OpenFile(file);
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() { return SqlitePreferenceStore::OpenFile(":memory:"); }

PreferenceStore& PreferenceStore::Shared() {
    SharedStore& shared = TheSharedStore();
    std::lock_guard lock(shared.mutex);
    if (!shared.store) {
        shared.store = OpenInDataFolder();
    }
    // The reference outlives the lock, and Install destroys the old store, so don't keep it across
    // an Install.
    return *shared.store;
}

void PreferenceStore::Install(std::unique_ptr<PreferenceStore> store) {
    SharedStore& shared = TheSharedStore();
    std::lock_guard lock(shared.mutex);
    // A null store makes the next Shared call open the default one again.
    shared.store = std::move(store);
}

}  // namespace Platform

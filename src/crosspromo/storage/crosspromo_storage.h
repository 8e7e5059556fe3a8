// The promotion service's memory across runs: the rotation rolls of each placement, the daily
// display counts and the install the player left for. It keeps no state of its own: everything
// lives in the engine's preference store, and every write is saved at once so that a killed game
// neither forgets a display (and exceeds a daily limit) nor repeats a rotation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class PreferenceStore;
}

namespace Tandrel::Crosspromo::Internal::Storage {

class CrosspromoStorage {
public:
    // Works on the store the game uses at each call (PreferenceStore::Shared).
    CrosspromoStorage() = default;
    explicit CrosspromoStorage(Platform::PreferenceStore& store) : store_(&store) {}

    static std::string GetRollName(std::string_view placement, bool installed);
    // The roll's ids; empty when none is stored.
    std::vector<std::string> GetRoll(std::string_view placement, bool installed) const;
    void SetRoll(std::string_view placement, const std::vector<std::string>& ids, bool installed);
    // Appends the id unless the roll holds it already.
    void AddToRoll(std::string_view placement, std::string_view id, bool installed);
    bool IsInRoll(std::string_view placement, std::string_view id, bool installed) const;
    void ClearRoll(std::string_view placement, bool installed);

    // False without a limit (0 or less); else whether the displays counted reach it.
    bool HasReachedDisplayLimit(std::string_view placement, std::string_view id, std::int32_t maxDisplays) const;
    void AddDisplay(std::string_view placement, std::string_view id);
    void ClearDisplay(std::string_view placement, std::string_view id);
    // True, once, on the first call of each UTC day (and when no day is stored); it records today.
    bool ShouldResetDisplayLimit();

    // Stores both ids, or clears the pending install when either is empty.
    void SavePendingInstall(std::string_view appId, std::string_view placementId);
    // True only for a stored pair of ids; the outputs are empty otherwise.
    bool GetPendingInstall(std::string& appId, std::string& placementId) const;

    // Today's UTC date as the daily reset stores it ("2026-01-31").
    static std::string TodayText();

private:
    static std::string DisplaysKey(std::string_view placement, std::string_view id);
    Platform::PreferenceStore& Store() const;

    Platform::PreferenceStore* store_ = nullptr;
};

}  // namespace Tandrel::Crosspromo::Internal::Storage

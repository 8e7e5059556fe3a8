// Which apps of a placement a request selects: the eligible candidates, not installed ones first,
// filled in passes that rotate through the placement's apps with the help of its two rolls.
#include "crosspromo/crosspromo.h"

#include <algorithm>
#include <functional>

namespace Tandrel::Crosspromo {

Crosspromo::Apps Crosspromo::SelectCrosspromo(CrosspromoType type, std::string_view placementId, std::int32_t slots,
                                              float minEcpm) {
    const CrosspromoPlacement* placement = GetPlacementById(placementId);
    if (placement == nullptr) return {};
    const std::string id = placement->Id;

    Apps candidates;
    for (const CrosspromoPlacementDetail& detail : placement->Promos) {
        // A detail naming an app the catalogue does not list is skipped.
        std::shared_ptr<CrosspromoApp> app = GetAppById(detail.Id);
        if (!app) continue;
        if (app->Installed && !placement->AllowInstalled) continue;
        if (!app->IsCompatibleWithType(type) || !app->HasBetterEcpm(minEcpm)) continue;
        if (_storage.HasReachedDisplayLimit(id, app->Id, detail.MaxImpressions)) continue;
        candidates.push_back(std::move(app));
    }
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](const std::shared_ptr<CrosspromoApp>& app) { return !app->Installed; });

    Apps selection;
    const auto full = [&] {
        return std::cmp_greater_equal(selection.size(), std::max(slots, 0)) || selection.size() == candidates.size();
    };
    const auto pass = [&](const std::function<bool(const CrosspromoApp&)>& test) {
        for (const std::shared_ptr<CrosspromoApp>& app : candidates) {
            if (full()) return;
            if (std::find(selection.begin(), selection.end(), app) == selection.end() && test(*app)) {
                selection.push_back(app);
            }
        }
    };
    if (full()) return selection;
    pass([&](const CrosspromoApp& app) { return !app.Installed && !_storage.IsInRoll(id, app.Id, false); });
    if (full()) return selection;
    _storage.ClearRoll(id, false);
    pass([](const CrosspromoApp& app) { return !app.Installed; });
    if (full()) return selection;
    pass([&](const CrosspromoApp& app) { return !_storage.IsInRoll(id, app.Id, true); });
    if (full()) return selection;
    _storage.ClearRoll(id, true);
    pass([](const CrosspromoApp&) { return true; });
    return selection;
}

}  // namespace Tandrel::Crosspromo

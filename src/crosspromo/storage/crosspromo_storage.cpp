/*
 * Turns rolls, display counts, the reset date and the pending install into string and integer
 * entries of a preference store. A roll is one text of ids joined by a separator, so changing it
 * means reading, splitting, editing and rewriting the whole text. The pending install uses the
 * same separator and the same splitting. Each method that changes an entry calls Save before it
 * returns.
 */
#include "crosspromo/storage/crosspromo_storage.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "crosspromo/storage/crosspromo_constants.h"
#include "platform/store/preferences.h"
#include "platform/core/utc_clock.h"

namespace Tandrel::Crosspromo::Internal::Storage {

namespace {

constexpr char Separator = CrosspromoConstants::PP_PlacementRollSeparator;

// Empty text gives no parts, not one empty part; otherwise empty parts are kept: "a||b" gives "a",
// "" and "b", and "a|" gives "a" and "".
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(Separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string Join(const std::vector<std::string>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += Separator;
        text += ids[i];
    }
    return text;
}

}  // namespace

// Looked up at each call and never kept, so a default-built storage follows the shared store; a
// store passed in is held by pointer and must outlive this object.
Platform::PreferenceStore& CrosspromoStorage::Store() const {
    return store_ != nullptr ? *store_ : Platform::PreferenceStore::Shared();
}

std::string CrosspromoStorage::GetRollName(std::string_view placement, bool installed) {
    const std::string_view prefix =
        installed ? CrosspromoConstants::PP_PlacementRollInstalled : CrosspromoConstants::PP_PlacementRollNotInstalled;
    return std::string(prefix) + std::string(placement);
}

std::vector<std::string> CrosspromoStorage::GetRoll(std::string_view placement, bool installed) const {
    const std::string key = GetRollName(placement, installed);
    if (!Store().Has(key)) return {};
    return Split(Store().GetString(key));
}

void CrosspromoStorage::SetRoll(std::string_view placement, const std::vector<std::string>& ids, bool installed) {
    Store().SetString(GetRollName(placement, installed), Join(ids));
    Store().Save();
}

void CrosspromoStorage::AddToRoll(std::string_view placement, std::string_view id, bool installed) {
    std::vector<std::string> roll = GetRoll(placement, installed);
    // An id already present returns here, which keeps its place in the roll and spares a write and
    // a save.
    if (std::find(roll.begin(), roll.end(), id) != roll.end()) return;
    roll.emplace_back(id);
    SetRoll(placement, roll, installed);
}

bool CrosspromoStorage::IsInRoll(std::string_view placement, std::string_view id, bool installed) const {
    const std::vector<std::string> roll = GetRoll(placement, installed);
    return std::find(roll.begin(), roll.end(), id) != roll.end();
}

void CrosspromoStorage::ClearRoll(std::string_view placement, bool installed) {
    Store().Delete(GetRollName(placement, installed));
    Store().Save();
}

std::string CrosspromoStorage::DisplaysKey(std::string_view placement, std::string_view id) {
    return fmt::format("{0}{1}_{2}", CrosspromoConstants::PP_AppDisplays, placement, id);
}

bool CrosspromoStorage::HasReachedDisplayLimit(std::string_view placement, std::string_view id,
                                               std::int32_t maxDisplays) const {
    if (maxDisplays <= 0) return false;
    const std::string key = DisplaysKey(placement, id);
    // With a limit of 3, counts 0 to 2 answer false and 3 answers true; an app with no stored
    // count has not reached any limit.
    return Store().Has(key) && Store().GetInt(key) >= maxDisplays;
}

void CrosspromoStorage::AddDisplay(std::string_view placement, std::string_view id) {
    const std::string key = DisplaysKey(placement, id);
    const std::int32_t count = Store().Has(key) ? Store().GetInt(key) : 0;
    // A count that reached the top stays there: the limit it is compared with is a 32-bit value too.
    Store().SetInt(key, count < INT32_MAX ? count + 1 : count);
    Store().Save();
}

// Writes 0 instead of deleting the key; HasReachedDisplayLimit and AddDisplay treat both alike.
void CrosspromoStorage::ClearDisplay(std::string_view placement, std::string_view id) {
    Store().SetInt(DisplaysKey(placement, id), 0);
    Store().Save();
}

std::string CrosspromoStorage::TodayText() {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the second right for negative times too. The days are
    // then floored the same way: 86399 is still 1970-01-01, 86400 is 1970-01-02.
    const auto seconds = static_cast<std::int64_t>(std::floor(Platform::UtcClock::Now()));
    const year_month_day day{floor<days>(sys_seconds{std::chrono::seconds{seconds}})};
    return fmt::format("{0:04}-{1:02}-{2:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

bool CrosspromoStorage::ShouldResetDisplayLimit() {
    const std::string today = TodayText();
    const std::string_view key = CrosspromoConstants::PP_AppDisplaysDate;
    // Only equality with today counts as done, so a clock set back to an earlier day also answers
    // true. No display count is touched here; the answer is the only signal, and the date is
    // already saved when the caller gets it.
    if (Store().Has(key) && Store().GetString(key) == today) return false;
    Store().SetString(key, today);
    Store().Save();
    return true;
}

void CrosspromoStorage::SavePendingInstall(std::string_view appId, std::string_view placementId) {
    // Either id missing stores an empty text, which GetPendingInstall splits into no parts and
    // reports as no pending install.
    const std::string text =
        appId.empty() || placementId.empty() ? std::string() : fmt::format("{0}{1}{2}", appId, Separator, placementId);
    Store().SetString(CrosspromoConstants::PP_PendingInstall, text);
    Store().Save();
}

bool CrosspromoStorage::GetPendingInstall(std::string& appId, std::string& placementId) const {
    appId.clear();
    placementId.clear();
    const std::string_view key = CrosspromoConstants::PP_PendingInstall;
    if (!Store().Has(key)) return false;
    const std::vector<std::string> parts = Split(Store().GetString(key));
    // Exactly two parts make a pair: "app|menu" is accepted, while an id that itself contains the
    // separator gives three parts and is refused with both outputs still empty.
    if (parts.size() != 2) return false;
    appId = parts[0];
    placementId = parts[1];
    return true;
}

}  // namespace Tandrel::Crosspromo::Internal::Storage

// The keys of the promotion service's memory in the engine's preference store.
#pragma once

#include <string_view>

namespace Tandrel::Crosspromo::Internal::Storage {

struct CrosspromoConstants {
    // + placement id: the ids of the installed apps displayed since the roll was cleared.
    static constexpr std::string_view PP_PlacementRollInstalled = "cp_roll_installed_";
    // + placement id: the same for apps that were not installed.
    static constexpr std::string_view PP_PlacementRollNotInstalled = "cp_roll_notinstalled_";
    // + placement id + "_" + app id: displays since the last daily reset.
    static constexpr std::string_view PP_AppDisplays = "cp_displays_";
    // The UTC date of the last daily reset.
    static constexpr std::string_view PP_AppDisplaysDate = "cp_displays_date";
    // App id + separator + placement id of the store page opened last, or empty.
    static constexpr std::string_view PP_PendingInstall = "cp_pending_install";
    static constexpr char PP_PlacementRollSeparator = '|';
};

}  // namespace Tandrel::Crosspromo::Internal::Storage

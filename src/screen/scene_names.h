// The app's two screens, as scenes are registered and navigation names them.
#pragma once

namespace Vantle::Screens {

inline constexpr const char* StartSceneName = "Start";
inline constexpr const char* GameSceneName = "Game";

}  // namespace Vantle::Screens

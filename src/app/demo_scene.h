// The engine's demonstration scene: every interface primitive on one screen (pictures, rich text
// with colours, sizes, an inline sprite and a link, layout groups, a button, an opacity group,
// particles, a tween, a video and sound on click). The program opens it until the game exists.
#pragma once

#include <string_view>

namespace App {

inline constexpr std::string_view DemoSceneName = "Demo";

// Registers the scene under DemoSceneName.
void RegisterDemoScene();

}  // namespace App

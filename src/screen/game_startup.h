// What the program does before the first frame of the game, shared by the program and the tests
// that run the game in the headless host: the rules' clock follows the engine's UTC clock, HTTP is
// stepped by the frame loop, the level server's address is chosen, and the two scenes are
// registered ("Start" first, so that it is the scene the app opens on).
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "screen/scene_names.h"

namespace Vantle::Screens {

struct GameOptions {
    // The level server's API root; the build setting when empty.
    std::string endpointURL;
};

// Prepares the engine for the game and registers its scenes; call once the engine exists.
void PrepareGame(Platform::Engine& engine, const GameOptions& options = {});
// Opens the start screen in the next frame; the start-up flow then brings up the game screen.
void OpenStartScene();
// Registers the start and game screens' builders (again, harmlessly).
void RegisterScenes();

}  // namespace Vantle::Screens

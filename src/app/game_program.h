// The game as the program runs it: in a desktop window on the real clock, or headless on the
// virtual clock, drawn off-screen, optionally typing guesses as a player would, for a screenshot.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct GameRun {
    // The level server's API root; the build setting when empty.
    std::string endpointURL;
    std::optional<std::filesystem::path> screenshot;
    // Seconds of play before the screenshot (after the last guess when there are guesses).
    double after = 2.0;
    float scale = 1;
    // Typed on the physical keyboard, each followed by Enter, once a level is in play (headless).
    std::vector<std::u16string> guesses;
};

// Plays in a window until it is closed (or until the screenshot is taken); the exit status.
int RunGameWindow(const GameRun& run);
// Plays headless and saves the screenshot; the exit status.
int RunGameHeadless(const GameRun& run);

}  // namespace App

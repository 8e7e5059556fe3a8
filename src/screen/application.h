// The program's own exit, which the screens may ask for (the back key quits the game). The
// program installs what quitting means for its host; without one, a request only is logged.
#pragma once

#include <functional>

namespace Vantle::Application {

// Replaces the handler (an empty one removes it).
void SetQuitHandler(std::function<void()> handler);
// Asks the host to close the app at the end of the frame.
void Quit();

}  // namespace Vantle::Application

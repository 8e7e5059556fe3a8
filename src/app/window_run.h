// Running a desktop window until it is closed, or until the screenshot asked for is taken.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/host/desktop_window.h"

namespace App {

// Runs the window; with a screenshot, saves what it shows after `after` seconds and stops.
// False when the screenshot could not be saved.
bool RunWindow(Platform::DesktopWindow& window, const std::optional<std::filesystem::path>& screenshot, double after);

}  // namespace App

#include "app/window_run.h"

#include "platform/core/time.h"

namespace App {

bool RunWindow(Platform::DesktopWindow& window, const std::optional<std::filesystem::path>& screenshot, double after) {
    if (!screenshot) {
        window.Run();
        return true;
    }
    bool saved = false;
    // Frames keep coming while waiting, so the screenshot is taken on time even when idle.
    window.Run(
        [&] {
            if (Platform::Time::UnscaledElapsed() < after) return true;
            saved = window.GetDisplay().SaveScreenshot(*screenshot);
            return false;
        },
        0.05);
    return saved;
}

}  // namespace App

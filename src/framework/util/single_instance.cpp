/*
 * Ties a token to an engine: once the function returns, only the hook's captured copy keeps it
 * alive.
 */
#include "framework/util/single_instance.h"

namespace Korvane::Core::Utilities {

std::weak_ptr<const void> EngineLifetimeToken(Platform::Engine& engine) {
    auto token = std::make_shared<const bool>(true);
    std::weak_ptr<const void> watcher = token;
    engine.AddFrameHook([token] {});
    return watcher;
}

}  // namespace Korvane::Core::Utilities

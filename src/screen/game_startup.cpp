#include "screen/game_startup.h"

#include "framework/util/timing.h"
#include "rules/toolkit.h"
#include "platform/net/http.h"
#include "platform/core/scene.h"
#include "screen/game_scene_design.h"
#include "screen/start_scene_design.h"
#include "server/backend_api.h"

namespace Vantle::Screens {

void PrepareGame(Platform::Engine& engine, const GameOptions& options) {
    // The rules read the time through the engine, so the virtual clock of a headless run is
    // the only clock the game sees.
    Appendix::Toolkit::SetUnixClock(+[] { return Korvane::Core::Utilities::Timing::CurrentUnixTimestamp(); });
    Platform::Http::AttachToEngine(engine);
    if (!options.endpointURL.empty()) {
        if (auto* api = Data::BackendAPI::Instance()) api->SetEndpointURL(options.endpointURL);
    }
    RegisterScenes();
}

void OpenStartScene() { Platform::SceneManager::LoadScene(StartSceneName); }

void RegisterScenes() {
    Platform::SceneManager::Register(StartSceneName, &BuildStartScene);
    Platform::SceneManager::Register(GameSceneName, &BuildGameScene);
}

}  // namespace Vantle::Screens

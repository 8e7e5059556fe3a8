// The end of all levels: the server has none left for the player.
#include "screen/game_scene_controller.h"
#include "ui/panels/end_game_view.h"
#include "ui/panels/loading_panel.h"

namespace Vantle::Controllers {

void GameSceneController::OnGameFinished() {
    if (loadingPanel != nullptr) loadingPanel->Toggle(false, {});
    ToggleInteraction(false);
    if (endgameView != nullptr) endgameView->Display();
}

}  // namespace Vantle::Controllers

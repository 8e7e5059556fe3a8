// Moves between the app's screens, each an engine scene carrying one SceneController on a root
// object tagged "SceneController". It keeps the history of screens, loads the next one
// asynchronously (optionally held before activation until the caller releases it), dismisses the
// current one, builds and shows the new one, and can lay one modal scene over the current screen.
// Transitions are not queued: start one only after the previous one completed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/navigation/navigation_data.h"
#include "framework/navigation/scene_controller.h"
#include "framework/util/callback_list.h"
#include "framework/util/singleton.h"
#include "platform/sequences/routine.h"
#include "platform/core/scene.h"

namespace Korvane::Core::Controllers::Scenes {

class Navigation final : public Utilities::Singleton<Navigation> {
public:
    using Completion = std::function<void()>;
    using From = SceneController::From;
    using Continuation = std::function<void()>;
    // Receives, once the new scene is loaded and held, the continuation that releases it.
    using LoadGate = std::function<void(Continuation continuation)>;
    using LoadProgress = std::function<void(float progress)>;
    using ModalCompletion = std::function<void(const std::optional<std::string>& dismissedModal)>;
    using SceneEvent = Events::CallbackList<const std::string& /*identifier*/, bool /*modal*/>;

    static constexpr std::string_view SceneControllerTag = "SceneController";

    // Raised after a scene has been shown, and after one has been dismissed.
    static inline SceneEvent OnSceneDidShow;
    static inline SceneEvent OnSceneDidDismiss;

    // Shows screen identifier after the current one, loading it fully before activation.
    static void Push(const std::string& identifier, NavigationDataPtr data = {}, Completion onComplete = {});
    // The same, after clearing the history.
    static void PushRoot(const std::string& identifier, NavigationDataPtr data = {}, Completion onComplete = {});
    // Goes back to the previous screen of the history; completes at once when there is none.
    static void Pop(Completion onComplete = {});
    // Lays scene identifier over the current screen as the modal (replacing any modal shown).
    static void Present(const std::string& identifier, NavigationDataPtr data = {}, Completion onComplete = {});
    // Removes the modal.
    static void Dismiss(Completion onComplete = {});
    // Like Push, but the loaded scene is held until the continuation given to onLoadComplete is
    // called (at once when no gate is given); the old screen stays until then.
    static void PushAsync(const std::string& identifier, LoadGate onLoadComplete, NavigationDataPtr data = {},
                          LoadProgress onLoadProgress = {}, Completion onComplete = {});
    static void PushRootAsync(const std::string& identifier, LoadGate onLoadComplete, NavigationDataPtr data = {},
                              LoadProgress onLoadProgress = {}, Completion onComplete = {});

    void PushScreen(const std::string& identifier, bool root, NavigationDataPtr data, Completion onComplete);
    void PushScreenAsync(const std::string& identifier, bool root, LoadGate onLoadComplete, NavigationDataPtr data,
                         LoadProgress onLoadProgress, Completion onComplete);
    void PopScreen(Completion onComplete);
    // False (an error logged, nothing started) when no scene has that identifier.
    bool DisplayScreen(const std::string& identifier, const From& from, NavigationDataPtr data, Completion onComplete);
    bool DisplayScreenAsync(const std::string& identifier, const From& from, LoadGate onLoadComplete,
                            NavigationDataPtr data, LoadProgress onLoadProgress, Completion onComplete);
    bool PresentModal(const std::string& identifier, NavigationDataPtr data, Completion onComplete);
    // Completes with the dismissed modal's identifier, none when no modal was shown.
    void DismissModal(ModalCompletion onComplete);
    void DismissScreen(Completion onComplete);

    // The controller on the first root object tagged "SceneController" that has one; nullptr for a
    // scene that is not loaded or has none.
    static SceneController* GetSceneController(const Platform::Scene& scene);
    // Records, activates, builds and shows the controller of the loaded scene of buildIndex.
    void ActivateSceneController(int buildIndex, const From& from, bool modal, NavigationDataPtr data,
                                 Completion onComplete);

    // The asynchronous loaders, each a sequence stepped once per frame.
    Platform::Routine SceneAsyncLoader(int buildIndex, Platform::LoadSceneMode mode, Completion onComplete,
                                       LoadProgress onLoadProgress);
    Platform::Routine SceneAsyncLoaderManualActivation(
        int buildIndex, Platform::LoadSceneMode mode,
        std::function<void(std::shared_ptr<Platform::AsyncOperation>)> onComplete, LoadProgress onLoadProgress);
    Platform::Routine SceneAsyncActivator(std::shared_ptr<Platform::AsyncOperation> op, Completion onComplete,
                                          LoadProgress onLoadProgress);

    const std::vector<std::string>& SceneHistory() const { return _sceneHistory; }
    SceneController* CurrentSceneController() const { return _currentSceneController.Get(); }
    SceneController* CurrentModalSceneController() const { return _currentModalSceneController.Get(); }

protected:
    // Takes the engine's active scene as the current screen, the first entry of the history.
    void Start() override;

private:
    // The build index of a registered scene, or -1 with the error logged.
    static int ResolveBuildIndex(const std::string& identifier);
    From LastHistoryEntry() const;
    void ClearHistories();

    std::optional<Platform::Scene> _currentScene;
    Platform::Ref<SceneController> _currentSceneController;
    std::optional<Platform::Scene> _currentModalScene;
    Platform::Ref<SceneController> _currentModalSceneController;
    std::vector<std::string> _sceneHistory;
    std::vector<NavigationDataPtr> _sceneDataHistory;
};

}  // namespace Korvane::Core::Controllers::Scenes

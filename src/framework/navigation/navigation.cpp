#include "framework/navigation/navigation.h"

#include <fmt/format.h>
#include <utility>

#include "platform/base/log.h"

namespace Korvane::Core::Controllers::Scenes {

using Platform::LoadSceneMode;
using Platform::SceneManager;

namespace {

void Call(const Navigation::Completion& onComplete) {
    if (onComplete) onComplete();
}

void Raise(Navigation::SceneEvent& event, const std::string& identifier, bool modal) {
    if (event.HasSubscribers()) event.Invoke(identifier, modal);
}

// The continuation handed to a load gate releases the held scene once, however often it is called.
Navigation::Continuation Once(Navigation::Continuation continuation) {
    auto pending = std::make_shared<Navigation::Continuation>(std::move(continuation));
    return [pending] {
        if (!*pending) return;
        const Navigation::Continuation run = std::exchange(*pending, nullptr);
        run();
    };
}

}  // namespace

void Navigation::Push(const std::string& identifier, NavigationDataPtr data, Completion onComplete) {
    if (Navigation* navigation = Instance()) navigation->PushScreen(identifier, false, std::move(data), std::move(onComplete));
}

void Navigation::PushRoot(const std::string& identifier, NavigationDataPtr data, Completion onComplete) {
    if (Navigation* navigation = Instance()) navigation->PushScreen(identifier, true, std::move(data), std::move(onComplete));
}

void Navigation::Pop(Completion onComplete) {
    if (Navigation* navigation = Instance()) navigation->PopScreen(std::move(onComplete));
}

void Navigation::Present(const std::string& identifier, NavigationDataPtr data, Completion onComplete) {
    if (Navigation* navigation = Instance()) navigation->PresentModal(identifier, std::move(data), std::move(onComplete));
}

void Navigation::Dismiss(Completion onComplete) {
    Navigation* navigation = Instance();
    if (navigation == nullptr) return;
    navigation->DismissModal([onComplete = std::move(onComplete)](const std::optional<std::string>&) { Call(onComplete); });
}

void Navigation::PushAsync(const std::string& identifier, LoadGate onLoadComplete, NavigationDataPtr data,
                           LoadProgress onLoadProgress, Completion onComplete) {
    if (Navigation* navigation = Instance()) {
        navigation->PushScreenAsync(identifier, false, std::move(onLoadComplete), std::move(data),
                                    std::move(onLoadProgress), std::move(onComplete));
    }
}

void Navigation::PushRootAsync(const std::string& identifier, LoadGate onLoadComplete, NavigationDataPtr data,
                               LoadProgress onLoadProgress, Completion onComplete) {
    if (Navigation* navigation = Instance()) {
        navigation->PushScreenAsync(identifier, true, std::move(onLoadComplete), std::move(data),
                                    std::move(onLoadProgress), std::move(onComplete));
    }
}

void Navigation::Start() {
    const Platform::Scene active = SceneManager::GetActiveScene();
    _currentScene = active;
    _currentSceneController = GetSceneController(active);
    _sceneHistory.push_back(active.Name());
    _sceneDataHistory.push_back(nullptr);
}

void Navigation::PushScreen(const std::string& identifier, bool root, NavigationDataPtr data, Completion onComplete) {
    if (root) ClearHistories();
    DismissScreen([this, identifier, data = std::move(data), onComplete = std::move(onComplete)] {
        DisplayScreen(identifier, LastHistoryEntry(), data, [this, identifier, data, onComplete] {
            _sceneHistory.push_back(identifier);
            _sceneDataHistory.push_back(data);
            Call(onComplete);
        });
    });
}

void Navigation::PushScreenAsync(const std::string& identifier, bool root, LoadGate onLoadComplete,
                                 NavigationDataPtr data, LoadProgress onLoadProgress, Completion onComplete) {
    const From from = LastHistoryEntry();
    if (root) ClearHistories();
    DisplayScreenAsync(identifier, from, std::move(onLoadComplete), data, std::move(onLoadProgress),
                       [this, identifier, data, onComplete = std::move(onComplete)] {
                           _sceneHistory.push_back(identifier);
                           _sceneDataHistory.push_back(data);
                           Call(onComplete);
                       });
}

void Navigation::PopScreen(Completion onComplete) {
    if (_sceneHistory.size() <= 1 || !_currentSceneController) {
        Call(onComplete);
        return;
    }
    DismissScreen([this, onComplete = std::move(onComplete)] {
        const From from = _sceneHistory.back();
        _sceneHistory.pop_back();
        NavigationDataPtr data;
        if (_sceneDataHistory.size() > 1) {
            _sceneDataHistory.pop_back();
            data = _sceneDataHistory.back();
        }
        DisplayScreen(_sceneHistory.back(), from, data, onComplete);
    });
}

bool Navigation::DisplayScreen(const std::string& identifier, const From& from, NavigationDataPtr data,
                               Completion onComplete) {
    const int buildIndex = ResolveBuildIndex(identifier);
    if (buildIndex == -1) return false;
    StartCoroutine(SceneAsyncLoader(buildIndex, LoadSceneMode::Single,
                                    [this, buildIndex, from, data = std::move(data), onComplete = std::move(onComplete)] {
                                        ActivateSceneController(buildIndex, from, false, data, onComplete);
                                    },
                                    {}));
    return true;
}

bool Navigation::DisplayScreenAsync(const std::string& identifier, const From& from, LoadGate onLoadComplete,
                                    NavigationDataPtr data, LoadProgress onLoadProgress, Completion onComplete) {
    const int buildIndex = ResolveBuildIndex(identifier);
    if (buildIndex == -1) return false;
    auto whenHeld = [this, buildIndex, from, onLoadComplete = std::move(onLoadComplete), data = std::move(data),
                     onLoadProgress, onComplete = std::move(onComplete)](std::shared_ptr<Platform::AsyncOperation> op) {
        Continuation release = Once([this, buildIndex, from, data, onLoadProgress, onComplete, op] {
            DismissScreen([this, buildIndex, from, data, onLoadProgress, onComplete, op] {
                StartCoroutine(SceneAsyncActivator(
                    op, [this, buildIndex, from, data, onComplete] { ActivateSceneController(buildIndex, from, false, data, onComplete); },
                    onLoadProgress));
            });
        });
        // Without a gate nobody would ever release the scene; go on at once instead.
        if (onLoadComplete) onLoadComplete(std::move(release));
        else release();
    };
    StartCoroutine(SceneAsyncLoaderManualActivation(buildIndex, LoadSceneMode::Single, std::move(whenHeld), std::move(onLoadProgress)));
    return true;
}

bool Navigation::PresentModal(const std::string& identifier, NavigationDataPtr data, Completion onComplete) {
    const int buildIndex = ResolveBuildIndex(identifier);
    if (buildIndex == -1) return false;
    DismissModal([this, buildIndex, data = std::move(data), onComplete = std::move(onComplete)](
                     const std::optional<std::string>& dismissedModal) {
        const From from = dismissedModal ? dismissedModal : LastHistoryEntry();
        StartCoroutine(SceneAsyncLoader(buildIndex, LoadSceneMode::Additive,
                                        [this, buildIndex, from, data, onComplete] {
                                            ActivateSceneController(buildIndex, from, true, data, onComplete);
                                        },
                                        {}));
    });
    return true;
}

void Navigation::DismissModal(ModalCompletion onComplete) {
    SceneController* modal = _currentModalSceneController.Get();
    if (modal == nullptr) {
        if (onComplete) onComplete(std::nullopt);
        return;
    }
    modal->Dismiss([this, onComplete = std::move(onComplete)] {
        std::optional<std::string> name;
        if (_currentModalScene) {
            name = _currentModalScene->Name();
            SceneManager::UnloadSceneAsync(*_currentModalScene);
            Raise(OnSceneDidDismiss, *name, true);
        }
        if (SceneController* current = _currentSceneController.Get()) current->SetModalSceneController(nullptr);
        _currentModalScene.reset();
        _currentModalSceneController = nullptr;
        if (onComplete) onComplete(name);
    });
}

void Navigation::DismissScreen(Completion onComplete) {
    SceneController* current = _currentSceneController.Get();
    if (current == nullptr) {
        Call(onComplete);
        return;
    }
    current->Dismiss([this, onComplete = std::move(onComplete)] {
        Raise(OnSceneDidDismiss, _currentScene ? _currentScene->Name() : std::string(), false);
        _currentScene.reset();
        _currentSceneController = nullptr;
        Call(onComplete);
    });
}

SceneController* Navigation::GetSceneController(const Platform::Scene& scene) {
    if (!scene.IsValid() || !scene.IsLoaded()) return nullptr;
    for (Platform::GameObject* root : scene.GetRootGameObjects()) {
        if (!root->CompareTag(SceneControllerTag)) continue;
        if (auto* controller = root->GetComponent<SceneController>()) return controller;
    }
    return nullptr;
}

void Navigation::ActivateSceneController(int buildIndex, const From& from, bool modal, NavigationDataPtr data,
                                         Completion onComplete) {
    const Platform::Scene scene = SceneManager::GetSceneByBuildIndex(buildIndex);
    if (!scene.IsValid() || !scene.IsLoaded()) return;
    SceneController* controller = GetSceneController(scene);
    const std::string name = scene.Name();
    if (controller == nullptr) {
        Platform::Log::Error(fmt::format("[Navigation] Scene '{0}' must have a SceneController.", name));
        return;
    }
    if (modal) {
        _currentModalScene = scene;
        _currentModalSceneController = controller;
        if (SceneController* current = _currentSceneController.Get()) current->SetModalSceneController(controller);
    } else {
        _currentScene = scene;
        _currentSceneController = controller;
    }
    SceneManager::SetActiveScene(scene);
    controller->BuildScene(from, data);
    controller->Show(from, data, [name, modal, onComplete = std::move(onComplete)] {
        Raise(OnSceneDidShow, name, modal);
        Call(onComplete);
    });
}

Platform::Routine Navigation::SceneAsyncLoader(int buildIndex, LoadSceneMode mode, Completion onComplete,
                                               LoadProgress onLoadProgress) {
    const std::shared_ptr<Platform::AsyncOperation> op = SceneManager::LoadSceneAsync(buildIndex, mode);
    if (!op) co_return;
    while (!op->IsDone()) {
        if (onLoadProgress) onLoadProgress(op->Progress());
        co_await Platform::NextFrame{};
    }
    Call(onComplete);
}

Platform::Routine Navigation::SceneAsyncLoaderManualActivation(
    int buildIndex, LoadSceneMode mode, std::function<void(std::shared_ptr<Platform::AsyncOperation>)> onComplete,
    LoadProgress onLoadProgress) {
    const std::shared_ptr<Platform::AsyncOperation> op = SceneManager::LoadSceneAsync(buildIndex, mode);
    if (!op) co_return;
    op->SetAllowSceneActivation(false);
    while (!op->IsDone()) {
        if (onLoadProgress) onLoadProgress(op->Progress());
        // The engine holds a load whose activation is not allowed at 0.9.
        if (op->Progress() >= 0.9f) {
            if (onComplete) onComplete(op);
            co_return;
        }
        co_await Platform::NextFrame{};
    }
}

Platform::Routine Navigation::SceneAsyncActivator(std::shared_ptr<Platform::AsyncOperation> op, Completion onComplete,
                                                  LoadProgress onLoadProgress) {
    op->SetAllowSceneActivation(true);
    while (!op->IsDone()) {
        if (onLoadProgress) onLoadProgress(op->Progress());
        co_await Platform::NextFrame{};
    }
    Call(onComplete);
}

int Navigation::ResolveBuildIndex(const std::string& identifier) {
    const int buildIndex = SceneManager::GetBuildIndexByName(identifier);
    if (buildIndex == -1) Platform::Log::Error(fmt::format("[Navigation] Scene '{0}' doesn't exist.", identifier));
    return buildIndex;
}

Navigation::From Navigation::LastHistoryEntry() const {
    if (_sceneHistory.empty()) return std::nullopt;
    return _sceneHistory.back();
}

void Navigation::ClearHistories() {
    _sceneHistory.clear();
    _sceneDataHistory.clear();
}

}  // namespace Korvane::Core::Controllers::Scenes

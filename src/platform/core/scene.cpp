/*
 * Gives callers a light handle to scenes and a static front to the running engine's scene system.
 * A Scene stores only a number and looks its record up on each query, so a copy kept past an
 * unload answers as invalid instead of dangling. Loads and unloads are passed on to the scene
 * system, which hands back an AsyncOperation that collects callbacks until Finish runs them.
 */
#include "platform/core/scene.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_system.h"

namespace Platform {
namespace {

SceneRecord* Record(std::uint64_t handle) {
    // Having no engine is treated like an unknown handle, so queries on a Scene kept past shutdown
    // give their empty answers.
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Scenes().Find(handle) : nullptr;
}

SceneSystem& Scenes() { return Engine::Current().Scenes(); }

}  // namespace

bool Scene::IsValid() const { return Record(handle_) != nullptr; }

bool Scene::IsLoaded() const {
    const SceneRecord* record = Record(handle_);
    return record && record->loaded;
}

std::string Scene::Name() const {
    const SceneRecord* record = Record(handle_);
    return record ? record->name : std::string();
}

int Scene::BuildIndex() const {
    const SceneRecord* record = Record(handle_);
    return record ? record->buildIndex : -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const SceneRecord* record = Record(handle_)) {
        // The scene keeps ownership. The result is a snapshot, so creating or destroying roots
        // while walking it does not disturb the loop, but its pointers are good only while the
        // objects live.
        for (const auto& root : record->roots) roots.push_back(root.get());
    }
    return roots;
}

std::size_t Scene::RootCount() const {
    const SceneRecord* record = Record(handle_);
    return record ? record->roots.size() : 0;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    // Calling an empty std::function would throw, so it is dropped here rather than failing later
    // in Finish.
    if (!callback) return;
    if (done_) {
        callback();
        return;
    }
    onCompleted_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
    progress_ = 1.0f;
    done_ = true;
    // The list is moved out and done is already set, so a callback that registers another one has
    // it run at once instead of growing the list being walked.
    for (auto& callback : std::exchange(onCompleted_, {})) callback();
}

int SceneManager::Register(std::string name, Builder builder) { return Scenes().Register(std::move(name), std::move(builder)); }

int SceneManager::GetBuildIndexByName(std::string_view nameOrPath) { return Scenes().BuildIndexOf(nameOrPath); }

int SceneManager::SceneCountInBuildSettings() { return Scenes().RegisteredCount(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    // The last argument selects a stepwise load; LoadScene passes true to build and activate in a
    // single step.
    return Scenes().Load(buildIndex, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // An unknown name becomes index -1, which Load answers with nullptr like any other
    // unregistered index.
    return Scenes().Load(Scenes().BuildIndexOf(name), mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { Scenes().Load(buildIndex, mode, true); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Scenes().Load(Scenes().BuildIndexOf(name), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) { return Scenes().Unload(scene); }

Scene SceneManager::GetActiveScene() { return Scenes().Active(); }

bool SceneManager::SetActiveScene(Scene scene) { return Scenes().SetActive(scene); }

std::size_t SceneManager::SceneCount() { return Scenes().Loaded().size(); }

Scene SceneManager::GetSceneAt(std::size_t index) {
    const auto loaded = Scenes().Loaded();
    // An index past the end gives a default Scene rather than an error, which matters when a scene
    // unloads between SceneCount and this call.
    return index < loaded.size() ? Scene(loaded[index]->handle) : Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const SceneRecord* record : Scenes().Loaded()) {
        if (record->buildIndex == buildIndex) return Scene(record->handle);
    }
    return {};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const SceneRecord* record : Scenes().Loaded()) {
        // Compares the short name only: a scene registered as "Scenes/Game" is found as "Game",
        // not by its full path, although GetBuildIndexByName accepts both. If several loaded
        // scenes share the name, the earliest loaded wins.
        if (record->name == name) return Scene(record->handle);
    }
    return {};
}

}  // namespace Platform

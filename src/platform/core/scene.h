// Scenes: registered by name with a builder that creates their objects, numbered by build index
// in registration order. Loading is asynchronous and stepped once per frame: the first step builds
// the scene's objects (inert until activation) and brings the progress to 0.9; a load whose
// activation is allowed activates in the following step (progress 1, done). A load with
// activation not allowed holds at 0.9 until SetAllowSceneActivation(true), then activates in the
// next frame. Loads are served one at a time in request order, so a held load delays later ones.
// A single load unloads every other scene except the persistent one (objects marked with
// DontDestroyOnLoad) and becomes the active scene; an additive load leaves the active scene as is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A handle to a loaded (or loading) scene; it turns invalid once the scene is unloaded.
class Scene {
public:
    Scene() = default;

    // The scene still exists (loading or loaded).
    bool IsValid() const;
    // The scene's load has activated it and it is not unloaded.
    bool IsLoaded() const;
    // The scene's name (its registered name without folders or extension); empty when invalid.
    std::string Name() const;
    // The registered build index; -1 when invalid or for the engine's own scenes.
    int BuildIndex() const;
    // The scene's root objects in order; empty when invalid.
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const;

    std::uint64_t Handle() const { return handle_; }
    bool operator==(const Scene&) const = default;

private:
    friend class SceneSystem;
    friend class GameObject;
    friend class SceneManager;
    explicit Scene(std::uint64_t handle) : handle_(handle) {}
    std::uint64_t handle_ = 0;
};

// The progress of one scene load or unload, shared by the engine and the caller.
class AsyncOperation {
public:
    // 0 when requested, 0.9 once built (held there without activation), 1 when done.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    // Releases (true) or holds (false) a load at 0.9; it activates in the frame after release.
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Runs once the operation is done (at once if it already is).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneSystem;
    void Finish();

    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::vector<std::function<void()>> onCompleted_;
};

// Scene registration, loading and lookup on the running engine.
class SceneManager {
public:
    // Builds a scene's objects: create them with GameObject::Create(name, scene).
    using Builder = std::function<void(Scene scene)>;

    // Registers a scene and answers its build index (0, 1, ... in registration order). The name
    // may carry folders ("Scenes/Game"); it is found by its full name or its last part.
    // Registering a name twice replaces the builder and keeps the index.
    static int Register(std::string name, Builder builder);
    // The build index of a registered scene, or -1 when none is registered under that name.
    static int GetBuildIndexByName(std::string_view nameOrPath);
    static int SceneCountInBuildSettings();

    // Starts loading a registered scene; nullptr (and an error log) for an unknown one.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene completely in the next frame's scene step (build and activation together).
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene in the next frame's scene step, destroying its objects; nullptr
    // (and an error log) for an invalid scene or the last loaded one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    // The scene new objects go to; after a single load, the loaded scene.
    static Scene GetActiveScene();
    // False (nothing changes) when the scene is not loaded.
    static bool SetActiveScene(Scene scene);
    // Loaded scenes in load order, without the persistent one.
    static std::size_t SceneCount();
    static Scene GetSceneAt(std::size_t index);
    // The first loaded scene with this build index or name; an invalid scene when none.
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneByName(std::string_view name);
};

}  // namespace Platform

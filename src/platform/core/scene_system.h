// Engine internal: the registered scenes, the loaded ones with their root objects, and the queue
// of loads and unloads stepped once per frame.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scene.h"

namespace Platform {

class Engine;
class GameObject;

struct SceneRecord {
    std::uint64_t handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

class SceneSystem {
public:
    explicit SceneSystem(Engine& engine);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    int Register(std::string name, SceneManager::Builder builder);
    int BuildIndexOf(std::string_view nameOrPath) const;
    int RegisteredCount() const { return static_cast<int>(registered_.size()); }

    // `immediate`: built and activated in one step, whatever the activation flag says.
    std::shared_ptr<AsyncOperation> Load(int buildIndex, LoadSceneMode mode, bool immediate);
    std::shared_ptr<AsyncOperation> Unload(Scene scene);
    // One step of the operation at the front of the queue.
    void Step();
    // Some operation can make progress without the caller (it is not held at 0.9).
    bool HasWorkToDo() const;

    SceneRecord* Find(std::uint64_t handle) const;
    Scene Active() const;
    bool SetActive(Scene scene);
    // The loaded scenes in load order, without the persistent one.
    std::vector<SceneRecord*> Loaded() const;
    std::uint64_t PersistentHandle() const { return persistent_ ? persistent_->handle : 0; }
    // The scene new root objects go to when none is named: the active one, else the persistent.
    std::uint64_t DefaultHandle() const;

    void AddRoot(std::uint64_t handle, std::unique_ptr<GameObject> root);
    // Removes a root from its scene and hands it over; nullptr when it is not one of its roots.
    std::unique_ptr<GameObject> TakeRoot(const GameObject& root);
    std::vector<std::unique_ptr<GameObject>>* RootsOf(std::uint64_t handle);
    // Destroys every scene's objects (shutdown).
    void DestroyAll();

private:
    struct Registered {
        std::string path;
        std::string name;
        SceneManager::Builder builder;
    };
    struct Operation {
        std::shared_ptr<AsyncOperation> progress;
        bool unload = false;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool immediate = false;
        std::uint64_t scene = 0;  // the scene being built or unloaded
    };

    void Build(Operation& operation);
    void Activate(Operation& operation);
    void UnloadNow(std::uint64_t handle);
    SceneRecord& CreateRecord(std::string name, int buildIndex, bool loaded);
    void RemoveRecord(std::uint64_t handle);
    bool StepFront();

    Engine& engine_;
    std::vector<Registered> registered_;
    std::vector<std::unique_ptr<SceneRecord>> scenes_;
    SceneRecord* persistent_ = nullptr;
    std::uint64_t active_ = 0;
    std::deque<Operation> operations_;
};

}  // namespace Platform

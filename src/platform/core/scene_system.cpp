/*
 * Holds the registered scenes, the live scene records that own their root objects, and a queue of
 * loads and unloads. Load and Unload check a request and queue it; Step later works from the front
 * of the queue, so requests run in the order they were made. A load goes through Build, which
 * fills a record not yet marked loaded, and then Activate, which marks it loaded and, for a single
 * load, unloads the others. Scenes are referred to by handle and looked up through Find, so the
 * handle of a scene that is gone finds nothing.
 */
#include "platform/core/scene_system.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/base/failure_report.h"
#include "platform/core/game_object.h"
#include "platform/core/object_system.h"

namespace Platform {
namespace {

// Process-wide, so a handle kept from an engine that is gone never names a scene of a later one.
std::uint64_t NextSceneHandle() {
    static std::atomic<std::uint64_t> next{1};
    // Counting starts at 1 because 0 stands for "no scene" in Find and "not built yet" in a queued
    // load.
    return next++;
}

// "Scenes/Game.scene" is known as "Game".
std::string BaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A dot in first place is kept, so ".scene" stays whole, while "a.b.scene" loses just its last
    // part and becomes "a.b".
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

// Progress a load reports once its objects are built and it waits to be activated.
constexpr float BuiltProgress = 0.9f;

}  // namespace

SceneSystem::SceneSystem(Engine& engine) : engine_(engine) {
    // The pointer stays valid while scenes_ grows, since the vector moves the owning pointers and
    // not the records.
    persistent_ = &CreateRecord("DontDestroyOnLoad", -1, true);
    // Like a freshly started player, the engine begins with one empty scene that the first single
    // load replaces, so objects created before any load have a home.
    active_ = CreateRecord("Untitled", -1, true).handle;
}

SceneSystem::~SceneSystem() = default;

int SceneSystem::Register(std::string name, SceneManager::Builder builder) {
    const int existing = BuildIndexOf(name);
    // If the first match has this exact path, its builder is replaced and its index stays the
    // same, so indexes handed out earlier keep their meaning. A match by short name alone adds a
    // new entry.
    if (existing >= 0 && registered_[static_cast<std::size_t>(existing)].path == name) {
        registered_[static_cast<std::size_t>(existing)].builder = std::move(builder);
        return existing;
    }
    // Taken before the next line moves name away.
    std::string base = BaseName(name);
    registered_.push_back({std::move(name), std::move(base), std::move(builder)});
    return static_cast<int>(registered_.size() - 1);
}

int SceneSystem::BuildIndexOf(std::string_view nameOrPath) const {
    for (std::size_t i = 0; i < registered_.size(); ++i) {
        // The first match wins: of two paths with the same short name, that name finds the one
        // registered earlier.
        if (registered_[i].path == nameOrPath || registered_[i].name == nameOrPath) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<AsyncOperation> SceneSystem::Load(int buildIndex, LoadSceneMode mode, bool immediate) {
    if (buildIndex < 0 || buildIndex >= RegisteredCount()) {
        Log::Error("No scene is registered with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto progress = std::make_shared<AsyncOperation>();
    // The final 0 marks the scene as not built; Build replaces it with the new record's handle.
    operations_.push_back({progress, false, buildIndex, mode, immediate, 0});
    return progress;
}

std::shared_ptr<AsyncOperation> SceneSystem::Unload(Scene scene) {
    const SceneRecord* record = Find(scene.Handle());
    if (!record || record == persistent_) {
        Log::Error("Only a loaded scene can be unloaded");
        return nullptr;
    }
    // Loaded() leaves out the persistent scene, so at least one ordinary scene must remain besides
    // it when the request is made.
    if (record->loaded && Loaded().size() <= 1) {
        Log::Error("The last loaded scene '" + record->name + "' cannot be unloaded");
        return nullptr;
    }
    auto progress = std::make_shared<AsyncOperation>();
    operations_.push_back({progress, true, record->buildIndex, LoadSceneMode::Additive, false, record->handle});
    return progress;
}

void SceneSystem::Step() {
    // A load that finishes lets the next operation start in the same step only if it is quick
    // (an unload); another load waits for the next frame, so each takes frames of its own.
    while (StepFront()) {
    }
}

// Returns true only after an unload, which lets Step go on. With two unloads and the non-immediate
// loads A and B queued, the first Step does both unloads and builds A, the second activates A if
// that is allowed, and the third builds B.
bool SceneSystem::StepFront() {
    if (operations_.empty()) return false;
    // Queuing more operations at the back of a deque leaves this reference valid, so a builder may
    // request loads while it runs.
    Operation& operation = operations_.front();
    if (operation.unload) {
        UnloadNow(operation.scene);
    } else if (operation.scene == 0) {
        Build(operation);
        if (!operation.immediate) return false;
        Activate(operation);
    } else if (operation.progress->AllowSceneActivation()) {
        Activate(operation);
    } else {
        return false;
    }
    // The progress object is kept past the pop, so that by the time Finish runs the queue no
    // longer holds this operation.
    std::shared_ptr<AsyncOperation> finished = std::move(operation.progress);
    const bool wasUnload = operation.unload;
    operations_.pop_front();
    finished->Finish();
    return wasUnload;
}

void SceneSystem::Build(Operation& operation) {
    const Registered& scene = registered_[static_cast<std::size_t>(operation.buildIndex)];
    SceneRecord& record = CreateRecord(scene.name, operation.buildIndex, false);
    // From here on StepFront treats the load as built and goes on to activation instead of
    // building again.
    operation.scene = record.handle;
    const SceneManager::Builder builder = scene.builder;  // a builder may register scenes
    // A scene registered with an empty builder is still created, just without objects.
    if (builder) RunGuarded("the builder of scene '" + scene.name + "'", [&] { builder(Scene(record.handle)); });
    operation.progress->progress_ = BuiltProgress;
}

void SceneSystem::Activate(Operation& operation) {
    if (operation.mode == LoadSceneMode::Single) {
        // Loaded() returns a separate list, so unloading can erase records from scenes_ during the
        // loop. The new scene is not in it, as it is marked loaded only below.
        for (SceneRecord* other : Loaded()) {
            if (other->handle != operation.scene) UnloadNow(other->handle);
        }
    }
    SceneRecord* record = Find(operation.scene);
    if (!record) return;
    record->loaded = true;
    // An additive load becomes the active scene only when there is none.
    if (operation.mode == LoadSceneMode::Single || !Find(active_)) active_ = record->handle;
    std::vector<GameObject*> roots;
    for (const auto& root : record->roots) roots.push_back(root.get());
    // Runs after the scene is marked loaded, on a copied list, so that a change to the scene's
    // roots does not upset the loop.
    for (GameObject* root : roots) engine_.Objects().Refresh(*root);
}

void SceneSystem::UnloadNow(std::uint64_t handle) {
    SceneRecord* record = Find(handle);
    if (!record) return;
    std::vector<GameObject*> roots;
    for (const auto& root : record->roots) roots.push_back(root.get());
    // The objects go while the record still exists, so their scene can be found during
    // destruction.
    engine_.Objects().DestroyNow(roots);
    RemoveRecord(handle);
    if (active_ == handle) {
        const auto loaded = Loaded();
        // With the record already removed, the earliest remaining loaded scene takes over, or 0 if
        // there is none.
        active_ = loaded.empty() ? 0 : loaded.front()->handle;
    }
}

bool SceneSystem::HasWorkToDo() const {
    if (operations_.empty()) return false;
    const Operation& front = operations_.front();
    // Only the front counts, since everything behind it waits: a load held before activation also
    // holds back the unloads queued after it.
    return front.unload || front.scene == 0 || front.immediate || front.progress->AllowSceneActivation();
}

SceneRecord* SceneSystem::Find(std::uint64_t handle) const {
    if (handle == 0) return nullptr;
    for (const auto& scene : scenes_) {
        if (scene->handle == handle) return scene.get();
    }
    return nullptr;
}

Scene SceneSystem::Active() const { return Find(active_) ? Scene(active_) : Scene(); }

bool SceneSystem::SetActive(Scene scene) {
    const SceneRecord* record = Find(scene.Handle());
    if (!record || !record->loaded || record == persistent_) return false;
    active_ = record->handle;
    return true;
}

std::vector<SceneRecord*> SceneSystem::Loaded() const {
    std::vector<SceneRecord*> loaded;
    for (const auto& scene : scenes_) {
        if (scene->loaded && scene.get() != persistent_) loaded.push_back(scene.get());
    }
    return loaded;
}

std::uint64_t SceneSystem::DefaultHandle() const {
    if (Find(active_)) return active_;
    return persistent_ ? persistent_->handle : 0;
}

void SceneSystem::AddRoot(std::uint64_t handle, std::unique_ptr<GameObject> root) {
    // If the handle names no scene, nothing takes the object over and it is destroyed with the
    // parameter.
    if (auto* roots = RootsOf(handle)) roots->push_back(std::move(root));
}

std::unique_ptr<GameObject> SceneSystem::TakeRoot(const GameObject& root) {
    auto* roots = RootsOf(root.GetScene().Handle());
    if (!roots) return nullptr;
    // Matched by address; the remaining roots keep their order.
    auto it = std::find_if(roots->begin(), roots->end(), [&](const auto& entry) { return entry.get() == &root; });
    if (it == roots->end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots->erase(it);
    return owned;
}

std::vector<std::unique_ptr<GameObject>>* SceneSystem::RootsOf(std::uint64_t handle) {
    SceneRecord* record = Find(handle);
    return record ? &record->roots : nullptr;
}

void SceneSystem::DestroyAll() {
    operations_.clear();
    // Works from the back and looks again each round, so the persistent scene, created first, goes
    // last.
    while (!scenes_.empty()) {
        const std::uint64_t handle = scenes_.back()->handle;
        UnloadNow(handle);
    }
    active_ = 0;
}

SceneRecord& SceneSystem::CreateRecord(std::string name, int buildIndex, bool loaded) {
    auto record = std::make_unique<SceneRecord>();
    record->handle = NextSceneHandle();
    record->name = std::move(name);
    record->buildIndex = buildIndex;
    record->loaded = loaded;
    scenes_.push_back(std::move(record));
    return *scenes_.back();
}

void SceneSystem::RemoveRecord(std::uint64_t handle) {
    // Done before the erase, because the comparison reads the record that the erase frees.
    if (persistent_ && persistent_->handle == handle) persistent_ = nullptr;
    std::erase_if(scenes_, [&](const auto& scene) { return scene->handle == handle; });
}

}  // namespace Platform

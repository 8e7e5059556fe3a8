// Engine internal: keeps the components in creation order, delivers their lifecycle hooks as the
// state of their objects changes, runs the per-frame hooks and carries out deferred destruction.
#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

class Component;
class Engine;
class GameObject;

class ObjectSystem {
public:
    explicit ObjectSystem(Engine& engine) : engine_(engine) {}
    ObjectSystem(const ObjectSystem&) = delete;
    ObjectSystem& operator=(const ObjectSystem&) = delete;

    // A new component joins the frame order; its hooks follow from its object's state.
    void Register(Component& component);
    // Delivers Awake, OnEnable and OnDisable wherever the state of the object's subtree asks.
    void Refresh(GameObject& object);
    void Refresh(Component& component);

    // Destroys at the end of the frame.
    void MarkForDestroy(GameObject& object);
    void MarkForDestroy(Component& component);
    // Carries out the destructions asked so far (and those their OnDestroy hooks ask).
    void DestroyPending();
    // Destroys these root objects now (scene unloading, shutdown).
    void DestroyNow(const std::vector<GameObject*>& roots);
    bool HasPendingDestruction() const { return !pendingObjects_.empty() || !pendingComponents_.empty(); }

    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);

    // See ObjectQuery::LoadedComponents.
    std::vector<Component*> LoadedComponents(bool includeInactive) const;
    // Whether the object's root belongs to a loaded scene.
    bool InLoadedScene(const GameObject& object) const;
    bool IsActiveAndEnabled(const Component& component) const;

private:
    static bool IsLive(const Component& component);
    template <class Hook>
    void ForEachLive(const char* where, Hook&& hook);
    void DestroyBatch(std::vector<GameObject*> objects, std::vector<Component*> components);
    void DeliverDestroyHooks(GameObject& object);
    void Release(const std::vector<GameObject*>& objects, const std::vector<Component*>& components);

    Engine& engine_;
    std::vector<Component*> order_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
};

}  // namespace Platform

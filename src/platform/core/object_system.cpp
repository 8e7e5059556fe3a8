/*
 * Drives components through their lifecycle by comparing what their object's state asks for with
 * flags recording which hooks have already been delivered. Refresh closes that gap with Awake,
 * OnEnable and OnDisable, and the per-frame passes then walk the creation-order list and call only
 * live components. Destruction has two phases: marking sets flags and queues pointers, and a later
 * batch runs the remaining hooks before Release purges the pointers held elsewhere and detaches
 * the objects. Hooks can re-enter this code at almost any point, so flags are set before a hook is
 * called and lists are walked by index or as copies.
 */
#include "platform/core/object_system.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/engine.h"
#include "platform/base/failure_report.h"
#include "platform/core/game_object.h"
#include "platform/sequences/routine_scheduler.h"
#include "platform/core/scene_system.h"
#include "platform/sequences/tween_system.h"

namespace Platform {
namespace {

// Destructions whose OnDestroy keeps asking for more are carried over to the next frame past this.
constexpr int MaximumDestroyRounds = 16;

// Appends in parent-before-children order without clearing the output, so Release can gather
// several roots into one list.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectSubtree(*object.Child(i), out);
}

}  // namespace

void ObjectSystem::Register(Component& component) {
    // Listed before Refresh because Awake and OnEnable may run inside that call, and a component
    // they create must come later in the order.
    order_.push_back(&component);
    Refresh(component);
}

bool ObjectSystem::InLoadedScene(const GameObject& object) const {
    // An object whose scene has no record, or is still loading, counts as not loaded, which keeps
    // its components from waking.
    const SceneRecord* scene = engine_.Scenes().Find(object.GetScene().Handle());
    return scene && scene->loaded;
}

bool ObjectSystem::IsActiveAndEnabled(const Component& component) const {
    const GameObject& object = component.GetGameObject();
    return component.enabled_ && !component.destroyPending_ && !object.IsDestroyed() &&
           object.ActiveInHierarchy() && InLoadedScene(object);
}

// Tests the delivered OnEnable rather than the enabled flag, so frame hooks fall strictly between
// OnEnable and OnDisable. The pending flags cut them off as soon as destruction is asked, although
// OnDisable only comes with the batch.
bool ObjectSystem::IsLive(const Component& component) {
    return component.enableDelivered_ && !component.destroyPending_ && !component.gameObject_->destroyPending_;
}

void ObjectSystem::Refresh(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree) {
        // Hooks may add components; indexes stay valid because removal is deferred.
        for (std::size_t i = 0; i < member->components_.size(); ++i) Refresh(*member->components_[i]);
    }
}

void ObjectSystem::Refresh(Component& component) {
    const GameObject& object = component.GetGameObject();
    // Leaves out the component's own enabled flag: a disabled component on an active object still
    // gets Awake, just not OnEnable. It is a lambda because it must be evaluated again after
    // Awake.
    const auto present = [&] {
        return !component.destroyPending_ && !object.IsDestroyed() && object.ActiveInHierarchy() && InLoadedScene(object);
    };
    if (!component.awoken_ && present()) {
        // Set before the call, so a Refresh triggered from inside Awake does not deliver it twice.
        // The enable flag below follows the same rule.
        component.awoken_ = true;
        RunGuarded("Awake", [&] { component.Awake(); });
    }
    // Computed after Awake has run: if Awake deactivates its object or destroys the component,
    // this is false and OnEnable is skipped.
    const bool shouldBeEnabled = component.awoken_ && component.enabled_ && present();
    if (shouldBeEnabled && !component.enableDelivered_) {
        component.enableDelivered_ = true;
        RunGuarded("OnEnable", [&] { component.OnEnable(); });
    } else if (!shouldBeEnabled && component.enableDelivered_) {
        component.enableDelivered_ = false;
        RunGuarded("OnDisable", [&] { component.OnDisable(); });
        // Comes after the hook so that routines started by OnDisable itself are stopped as well.
        engine_.Routines().StopOwnedBy(&component);
    }
}

template <class Hook>
void ObjectSystem::ForEachLive(const char* where, Hook&& hook) {
    // Components added during the pass wait for the next frame.
    const std::size_t count = order_.size();
    // Walks by index because a hook that adds a component may reallocate the list. Liveness is
    // checked just before each call, so a component disabled or destroyed by an earlier hook in
    // the same pass is skipped.
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *order_[i];
        if (IsLive(component)) RunGuarded(where, [&] { hook(component); });
    }
}

void ObjectSystem::RunStart() {
    ForEachLive("Start", [](Component& component) {
        if (component.started_) return;
        // Never reset here, so disabling and enabling again does not bring a second Start.
        component.started_ = true;
        component.Start();
    });
}

void ObjectSystem::RunUpdate() {
    ForEachLive("Update", [](Component& component) {
        // A component created during this pass can already be enabled but not started; it gets no
        // Update or LateUpdate until a later RunStart has reached it.
        if (component.started_) component.Update();
    });
}

void ObjectSystem::RunLateUpdate() {
    ForEachLive("LateUpdate", [](Component& component) {
        if (component.started_) component.LateUpdate();
    });
}

void ObjectSystem::BroadcastPause(bool paused) {
    // There is no started check here or for focus, so these hooks can reach a component before its
    // Start.
    ForEachLive("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void ObjectSystem::BroadcastFocus(bool focused) {
    ForEachLive("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

std::vector<Component*> ObjectSystem::LoadedComponents(bool includeInactive) const {
    std::vector<Component*> found;
    for (Component* component : order_) {
        const GameObject& object = component->GetGameObject();
        if (component->destroyPending_ || object.IsDestroyed() || !InLoadedScene(object)) continue;
        // The component's own enabled flag plays no part: disabled components are returned even
        // when inactive objects are left out.
        if (includeInactive || object.ActiveInHierarchy()) found.push_back(component);
    }
    return found;
}

void ObjectSystem::MarkForDestroy(GameObject& object) {
    // Also covers an object whose ancestor was marked earlier, since marking flags the whole
    // subtree.
    if (object.destroyPending_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree) {
        member->destroyPending_ = true;
        // Nothing of a destroyed object runs any more, not even before the end of the frame.
        for (const auto& component : member->components_) engine_.Routines().StopOwnedBy(component.get());
    }
    // Only the top object is queued. If a child was marked first and its parent afterwards, both
    // are in the queue, and DestroyBatch drops the child.
    pendingObjects_.push_back(&object);
}

void ObjectSystem::MarkForDestroy(Component& component) {
    if (component.destroyPending_ || component.GetGameObject().IsDestroyed()) return;
    component.destroyPending_ = true;
    engine_.Routines().StopOwnedBy(&component);
    pendingComponents_.push_back(&component);
}

void ObjectSystem::DestroyPending() {
    for (int round = 0; round < MaximumDestroyRounds && HasPendingDestruction(); ++round) {
        // The queues are emptied before any hook runs, so what an OnDestroy asks for lands in
        // fresh queues and is handled by the next round. A chain in which each OnDestroy marks one
        // more object takes one round per link; after 16 rounds the rest stays queued.
        DestroyBatch(std::exchange(pendingObjects_, {}), std::exchange(pendingComponents_, {}));
    }
}

void ObjectSystem::DestroyNow(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) {
        std::vector<GameObject*> subtree;
        CollectSubtree(*root, subtree);
        // The whole subtree must be flagged before the batch, because the flag is what makes
        // Refresh deliver OnDisable instead of waking anything.
        for (GameObject* member : subtree) member->destroyPending_ = true;
    }
    DestroyBatch(roots, {});
}

void ObjectSystem::DeliverDestroyHooks(GameObject& object) {
    // Finishes OnDisable for the whole subtree before the first OnDestroy.
    Refresh(object);  // OnDisable where it was enabled
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree) {
        for (std::size_t i = 0; i < member->components_.size(); ++i) {
            Component& component = *member->components_[i];
            // A component that never woke gets no OnDestroy. Clearing the flag also protects an
            // object reached twice, once alone and once through its parent; it cannot lead to a
            // new Awake because the pending flag blocks that.
            if (!component.awoken_) continue;
            component.awoken_ = false;  // OnDestroy once
            RunGuarded("OnDestroy", [&] { component.OnDestroy(); });
        }
    }
}

void ObjectSystem::DestroyBatch(std::vector<GameObject*> objects, std::vector<Component*> components) {
    // Every hook runs before anything is freed, so OnDestroy may still look at its neighbours.
    for (Component* component : components) {
        if (component->GetGameObject().IsDestroyed()) continue;  // goes with its object
        Refresh(*component);
        if (component->awoken_) {
            component->awoken_ = false;
            RunGuarded("OnDestroy", [&] { component->OnDestroy(); });
        }
    }
    for (GameObject* object : objects) DeliverDestroyHooks(*object);

    // Checked again because the hooks above may have marked more objects. If a component's
    // OnDestroy destroys its own object, the component leaves this batch with its hooks done and
    // is released later with the object.
    std::erase_if(components, [](Component* c) { return c->GetGameObject().IsDestroyed(); });
    // Only the topmost of the destroyed objects are released; their subtrees go with them.
    std::erase_if(objects, [](GameObject* o) { return o->Parent() && o->Parent()->IsDestroyed(); });
    Release(objects, components);
}

// Every list that could still hold a dying pointer is purged before the first detach. Reversing
// that order would leave the frame order or the pending queues pointing at freed memory.
void ObjectSystem::Release(const std::vector<GameObject*>& objects, const std::vector<Component*>& components) {
    std::unordered_set<const void*> dying;
    // A separate copy, since components of dying objects must be purged too but not detached one
    // by one: they go with their object, and the detach loop below handles only those destroyed on
    // their own.
    std::vector<Component*> dyingComponents = components;
    std::vector<GameObject*> subtree;
    for (GameObject* object : objects) CollectSubtree(*object, subtree);
    for (GameObject* member : subtree) {
        dying.insert(member);
        for (const auto& component : member->components_) dyingComponents.push_back(component.get());
    }
    dying.insert(dyingComponents.begin(), dyingComponents.end());

    for (Component* component : dyingComponents) engine_.Routines().StopOwnedBy(component);
    engine_.Tweens().CancelWhere([&](const void* key) { return dying.contains(key); });
    std::erase_if(order_, [&](Component* c) { return dying.contains(c); });
    // A scene unload may free objects that were also waiting for the end of the frame.
    std::erase_if(pendingObjects_, [&](GameObject* o) { return dying.contains(o); });
    std::erase_if(pendingComponents_, [&](Component* c) { return dying.contains(c); });

    for (Component* component : components) component->GetGameObject().DetachComponent(*component);
    for (GameObject* object : objects) {
        if (GameObject* parent = object->Parent()) {
            parent->DetachChild(*object);
        } else {
            // An object without a parent is held by its scene as a root, so it is taken from
            // there.
            engine_.Scenes().TakeRoot(*object);
        }
    }
}

}  // namespace Platform

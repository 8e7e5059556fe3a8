/*
 * Maintains the tree of scene objects: creation, lookup, reparenting, sibling order and attached
 * components. An object is owned by one unique_ptr, either in its parent's child list or in its
 * scene's root list, and moving it means taking that pointer out of one list and putting it into
 * another. The structure or flag is changed first; then the current engine's ObjectSystem is told,
 * through Register, Refresh or MarkForDestroy. Whatever reaches the object or scene system needs a
 * running engine, since Engine::Current throws without one.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/object_system.h"
#include "platform/core/scene_system.h"

namespace Platform {
namespace {

// Searches depth first, an object before its children. An inactive or destroyed object cuts off
// its whole subtree, so starting from a root, a match is active in the hierarchy without a walk
// back up.
GameObject* FindActiveByName(GameObject& object, std::string_view name) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return nullptr;
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActiveByName(*object.Child(i), name)) return found;
    }
    return nullptr;
}

// Hands ownership to the caller: dropping the result frees the object with its subtree. If the
// object is not in the list, the list stays unchanged and the result is null.
std::unique_ptr<GameObject> Extract(std::vector<std::unique_ptr<GameObject>>& list, const GameObject& object) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &object; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

}  // namespace

// The token's value does not matter, only its life: weak copies held by Ref expire when the object
// goes.
GameObject::GameObject(std::string name) : name_(std::move(name)), lifetime_(std::make_shared<const bool>(true)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (parent) {
        auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
        GameObject* object = owned.get();
        object->parent_ = parent;
        // The child's own scene handle stays 0, because GetScene reads the handle of the root.
        parent->children_.push_back(std::move(owned));
        if (parent->destroyPending_) Engine::Current().Objects().MarkForDestroy(*object);  // goes with it
        return object;
    }
    return Create(std::move(name), Scene(Engine::Current().Scenes().DefaultHandle()));
}

GameObject* GameObject::Create(std::string name, Scene scene) {
    SceneSystem& scenes = Engine::Current().Scenes();
    if (!scenes.Find(scene.Handle())) {
        Log::Error("GameObject '" + name + "' cannot be created in a scene that is not valid");
        return nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->sceneHandle_ = scene.Handle();
    scenes.AddRoot(scene.Handle(), std::move(owned));
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    // Loaded scenes are searched before the persistent one, so their objects win when names
    // repeat.
    for (SceneRecord* scene : Engine::Current().Scenes().Loaded()) {
        for (const auto& root : scene->roots) {
            if (GameObject* found = FindActiveByName(*root, name)) return found;
        }
    }
    if (SceneRecord* persistent = Engine::Current().Scenes().Find(Engine::Current().Scenes().PersistentHandle())) {
        for (const auto& root : persistent->roots) {
            if (GameObject* found = FindActiveByName(*root, name)) return found;
        }
    }
    return nullptr;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!object->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Called after the flag has changed, so that the object system works from the new state.
    Engine::Current().Objects().Refresh(*this);
}

std::vector<std::unique_ptr<GameObject>>* GameObject::OwningList() const {
    if (parent_) return &parent_->children_;
    return Engine::Current().Scenes().RootsOf(sceneHandle_);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Walks up from the new parent. A cycle would cut the objects off from every root and make the
    // loops over parent_ endless.
    for (const GameObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) {
            Log::Error("GameObject '" + name_ + "' cannot become a child of itself or of its own descendant");
            return;
        }
    }
    // World values and the scene are read while the old parent is still in place, since both
    // depend on the chain above the object.
    const Vector3 position = transform_.Position();
    const Vector3 angles = transform_.EulerAngles();
    const Vector3 scale = transform_.LossyScale();
    const std::uint64_t scene = GetScene().Handle();

    std::vector<std::unique_ptr<GameObject>>* list = OwningList();
    std::unique_ptr<GameObject> owned = list ? Extract(*list, *this) : nullptr;
    // An object that no list owns keeps its old parent and place.
    if (!owned) return;
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(owned));
    } else {
        // A new root needs its own handle, because the one it carried as a child may be unset or
        // out of date.
        sceneHandle_ = scene;
        Engine::Current().Scenes().AddRoot(scene, std::move(owned));
    }
    // Must follow the change of parent, as the local values that keep the world placement depend
    // on the new one.
    if (worldPositionStays) transform_.PlaceInWorld(position, angles, scale);
    // A child joining a parent that is due for destruction goes with it, as in Create.
    if (parent && parent->destroyPending_) Engine::Current().Objects().MarkForDestroy(*this);
    Engine::Current().Objects().Refresh(*this);
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> result;
    result.reserve(children_.size());
    for (const auto& child : children_) result.push_back(child.get());
    return result;
}

// Takes one name per round: "Panel/Title" first finds "Panel" among the children, then "Title"
// among the children of that one. Only the first child of a given name is followed, without trying
// its namesakes if the rest of the path fails. Inactive children match too.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto it = std::find_if(current->children_.begin(), current->children_.end(),
                                     [&](const auto& child) { return child->name_ == part; });
        if (it == current->children_.end()) return nullptr;
        current = it->get();
    }
    // An empty path never leaves this object and so finds nothing.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

std::size_t GameObject::SiblingIndex() const {
    const auto* list = OwningList();
    if (!list) return 0;
    const auto it = std::find_if(list->begin(), list->end(), [&](const auto& entry) { return entry.get() == this; });
    return static_cast<std::size_t>(it - list->begin());
}

// The index counts places after the object has been taken out: moving A in A, B, C to index 1
// gives B, A, C.
void GameObject::SetSiblingIndex(std::size_t index) {
    auto* list = OwningList();
    if (!list) return;
    std::unique_ptr<GameObject> owned = Extract(*list, *this);
    if (!owned) return;
    const std::size_t position = std::min(index, list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(position), std::move(owned));
}

void GameObject::SetAsLastSibling() {
    const auto* list = OwningList();
    // The size still includes this object and is one too many; SetSiblingIndex limits it to the
    // end of the shortened list.
    if (list) SetSiblingIndex(list->size());
}

Scene GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return Scene(root->sceneHandle_);
}

// The owner is set and the component stored before Register, since Awake and OnEnable may run
// right there and look up the object or its components.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Current().Objects().Register(attached);
}

// The pointer taken out is dropped at once, which frees the child and everything below it.
void GameObject::DetachChild(GameObject& child) { (void)Extract(children_, child); }

void GameObject::DetachComponent(Component& component) {
    std::erase_if(components_, [&](const auto& entry) { return entry.get() == &component; });
}

std::vector<Component*> GameObject::AllComponents() const {
    std::vector<Component*> result;
    for (const auto& component : components_) {
        if (!component->destroyPending_) result.push_back(component.get());
    }
    return result;
}

// Adds an object's own components before those of its children. The activity test is repeated at
// each level, so an inactive child leaves out its whole branch unless inactive objects are wanted.
void GameObject::CollectComponents(std::vector<Component*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : components_) {
        if (!component->destroyPending_) out.push_back(component.get());
    }
    for (const auto& child : children_) child->CollectComponents(out, includeInactive);
}

void Destroy(GameObject* object) {
    // Null is tested before the engine is looked up, so destroying nothing works even when no
    // engine runs.
    if (object) Engine::Current().Objects().MarkForDestroy(*object);
}

void Destroy(Component* component) {
    if (component) Engine::Current().Objects().MarkForDestroy(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->Parent()) root = root->Parent();
    SceneSystem& scenes = Engine::Current().Scenes();
    // Nothing to do when there is no persistent scene handle or the root is there already.
    if (scenes.PersistentHandle() == 0 || root->sceneHandle_ == scenes.PersistentHandle()) return;
    std::unique_ptr<GameObject> owned = scenes.TakeRoot(*root);
    if (!owned) return;
    // Changing the root's handle moves the whole tree, as descendants take their scene from the
    // root.
    root->sceneHandle_ = scenes.PersistentHandle();
    scenes.AddRoot(scenes.PersistentHandle(), std::move(owned));
    Engine::Current().Objects().Refresh(*root);
}

namespace ObjectQuery {
std::vector<Component*> LoadedComponents(bool includeInactive) {
    return Engine::Current().Objects().LoadedComponents(includeInactive);
}
}  // namespace ObjectQuery

}  // namespace Platform

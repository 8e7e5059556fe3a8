// Scene objects and their components. An object has a name, a tag, an active flag, a parent and
// children, a transform, and owns its components. A component receives the lifecycle hooks:
//   Awake      once, when its object is first active in a loaded scene (right away for an object
//              created at run time in a loaded scene, at activation for an object a scene builds);
//   OnEnable   each time it becomes enabled with its object active (right after Awake the first time);
//   Start      once, before its first Update;
//   Update, LateUpdate   each frame while enabled and active;
//   OnDisable  each time it stops being enabled and active (also before OnDestroy);
//   OnDestroy  once, when it or its object is destroyed, if Awake ran;
//   OnApplicationPause / OnApplicationFocus   when the app goes to the background and back.
// Destruction is deferred to the end of the frame, so a component may destroy its own object from
// inside Update. An exception escaping a hook is logged as an error; the frame goes on.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/sequences/frame_time.h"
#include "platform/sequences/routine.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace Platform {

class GameObject;
class ObjectSystem;
struct ComponentTimers;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object this component belongs to; set before any hook runs (not in the constructor).
    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;

    // The component's own switch; a disabled component gets no Update and no routines.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, with its object active in the hierarchy of a loaded scene, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Starts a routine owned by this component: it runs at once up to its first wait and is
    // stopped when the component is disabled or destroyed. On a component that is not active and
    // enabled nothing starts (an error is logged) and the handle answers IsRunning() false.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

    // Calls `action` once after `seconds` of time of the given kind, unless the component is
    // disabled or destroyed first (then never).
    RoutineHandle Invoke(double seconds, std::function<void()> action, TimeKind kind = TimeKind::Scaled);

    // Named one-shot timers of this component. Starting a name that runs replaces it; a timer
    // that elapsed or was cancelled keeps its settings, so RestartTimer runs it again from zero.
    void StartTimer(std::string name, double seconds, std::function<void()> onElapsed, TimeKind kind = TimeKind::Scaled);
    // Counts the named timer down from its full duration again; false for a name never started.
    bool RestartTimer(std::string_view name);
    void CancelTimer(std::string_view name);
    bool IsTimerRunning(std::string_view name) const;

    // Expires when this component is destroyed (see Ref).
    std::weak_ptr<const void> LifetimeToken() const { return lifetime_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class GameObject;
    friend class ObjectSystem;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    std::shared_ptr<const bool> lifetime_;
    std::unique_ptr<ComponentTimers> timers_;
};

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new active object: under `parent` (in its scene), or a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // A new active root object of the given scene (scene builders use this); nullptr and an error
    // log when the scene is not valid.
    static GameObject* Create(std::string name, Scene scene);
    // The first object active in a loaded scene with this name, or nullptr.
    static GameObject* Find(std::string_view name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Untagged" until set.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: a root of the parent's current scene). With
    // worldPositionStays the world position, rotation and scale are kept, else the local ones.
    // Refused (logged) when `parent` is the object itself or one of its descendants.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    // The child at `index`, or nullptr when out of range.
    GameObject* Child(std::size_t index) const;
    std::vector<GameObject*> Children() const;
    // A descendant by a path of child names separated by '/', or nullptr.
    GameObject* FindChild(std::string_view path) const;
    // Position among the siblings (drawing order: later siblings draw on top).
    std::size_t SiblingIndex() const;
    // Moves among the siblings; an index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The scene the object belongs to (its root's scene).
    Scene GetScene() const;
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    // True once Destroy was called on it or on a parent (it goes away at the end of the frame).
    bool IsDestroyed() const { return destroyPending_; }

    // Creates a T from `args` and attaches it; its Awake and OnEnable run at once when the object
    // is active in a loaded scene.
    template <class T, class... Args>
        requires std::is_base_of_v<Component, T>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first attached component of type T (or derived from it), or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    std::vector<Component*> AllComponents() const;

    // Expires when this object is destroyed (see Ref).
    std::weak_ptr<const void> LifetimeToken() const { return lifetime_; }

private:
    friend class ObjectSystem;
    friend class SceneSystem;
    friend void DontDestroyOnLoad(GameObject* object);
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    // Frees one child or component (the engine's deferred destruction).
    void DetachChild(GameObject& child);
    void DetachComponent(Component& component);
    // The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>* OwningList() const;
    void CollectComponents(std::vector<Component*>& out, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    std::uint64_t sceneHandle_ = 0;  // meaningful on roots only
    Transform transform_{*this};
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const bool> lifetime_;
};

// A pointer to an object or component that answers nullptr once it is destroyed, for anything
// kept across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {  // NOLINT(google-explicit-constructor): stands for a T*
        if (target) token_ = target->LifetimeToken();
    }
    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

// Destroys the object, its children and components at the end of the frame; nullptr is ignored.
// From the call on they get no Update, their routines are stopped and FindObjectOfType skips them.
void Destroy(GameObject* object);
// Destroys one component at the end of the frame, as above; nullptr is ignored.
void Destroy(Component* component);
// Makes the object's root survive single scene loads (moved to the engine's persistent scene).
void DontDestroyOnLoad(GameObject* object);

namespace ObjectQuery {
// Components of the objects of the loaded scenes, in creation order; objects inactive in the
// hierarchy only when asked; destroyed ones never.
std::vector<Component*> LoadedComponents(bool includeInactive);
}  // namespace ObjectQuery

// The first component of type T among the loaded objects that are active in the hierarchy (or
// all of them with includeInactive), or nullptr.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* component : ObjectQuery::LoadedComponents(includeInactive)) {
        if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Component* component : ObjectQuery::LoadedComponents(includeInactive)) {
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->destroyPending_) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->destroyPending_) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(all, includeInactive);
    for (Component* component : all) {
        if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(all, includeInactive);
    std::vector<T*> found;
    for (Component* component : all) {
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Platform

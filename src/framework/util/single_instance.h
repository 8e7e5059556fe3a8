// The single instance of a component type: adopted from the loaded scenes when one is already
// placed there, else created on a new object, and in both cases hosted by an object named
// "singleton_<qualified type name>" that survives scene changes. Once the instance has been
// destroyed (at shutdown) the type answers none for as long as its engine runs. An engine's end
// is the end of everything it hosted, so a later engine (the next test) starts afresh.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "framework/util/type_name.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace Korvane::Core::Utilities {

// A token that expires when the engine goes away: a hook the engine owns holds it.
std::weak_ptr<const void> EngineLifetimeToken(Platform::Engine& engine);

template <typename T>
class SingleInstance {
public:
    // The instance, created on first use; nullptr once destroyed, or when no engine runs.
    static T* Get() {
        // Recursive, so that a component whose creation reaches for its own instance does not
        // dead-lock the thread that creates it.
        const std::lock_guard<std::recursive_mutex> guard(_lock);
        ForgetEndedEngine();
        if (_isDestroyed) return nullptr;
        if (mInstance == nullptr) {
            Platform::Engine* engine = Platform::Engine::CurrentOrNull();
            if (engine == nullptr) return nullptr;
            T* instance = Platform::FindObjectOfType<T>();
            if (instance == nullptr) instance = Platform::GameObject::Create()->AddComponent<T>();
            Platform::GameObject& host = instance->GetGameObject();
            host.SetName("singleton_" + QualifiedTypeName<T>());
            Platform::DontDestroyOnLoad(&host);
            mInstance = instance;
            _engineLifetime = EngineLifetimeToken(*engine);
        }
        return mInstance;
    }

    // Called by the destruction hook of every T. Only the adopted instance counts: another
    // component of the type that goes away with its scene leaves the instance alone.
    static void MarkDestroyed(const T* destroyed) {
        const std::lock_guard<std::recursive_mutex> guard(_lock);
        if (destroyed != mInstance) return;
        mInstance = nullptr;
        _isDestroyed = true;
    }

private:
    static void ForgetEndedEngine() {
        if (!_engineLifetime.expired() || (mInstance == nullptr && !_isDestroyed)) return;
        mInstance = nullptr;
        _isDestroyed = false;
    }

    static inline T* mInstance = nullptr;
    static inline bool _isDestroyed = false;
    static inline std::weak_ptr<const void> _engineLifetime;
    static inline std::recursive_mutex _lock;
};

}  // namespace Korvane::Core::Utilities

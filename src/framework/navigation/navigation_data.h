// Named values handed to the screen being shown.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Korvane::Core::Controllers::Scenes {

class NavigationData {
public:
    NavigationData() = default;
    template <class V>
    NavigationData(std::string key, V value) {
        Add(std::move(key), std::move(value));
    }
    // The entries as they are: a std::shared_ptr in the map is found by its own type only.
    explicit NavigationData(std::map<std::string, std::any> data);

    // Adds an entry; throws std::invalid_argument when the key is already present. An object
    // (a std::shared_ptr) is kept so that it can be asked for as any of its public base types.
    template <class V>
    void Add(std::string key, V value) {
        Insert(std::move(key), Stored(std::move(value)));
    }

    // The object stored under key as a std::shared_ptr<T>, when its type is T or derives from it;
    // nullptr when there is none or it is of another type.
    template <class T>
    std::shared_ptr<T> GetObject(const std::string& key) const {
        const std::any* value = Find(key);
        if (value == nullptr) return nullptr;
        if (const auto* object = std::any_cast<StoredObject>(value)) return object->As<T>();
        if (const auto* exact = std::any_cast<std::shared_ptr<T>>(value)) return *exact;
        return nullptr;
    }

    // The plain value stored under key, or none when there is none or it has another type.
    template <class T>
    std::optional<T> GetValue(const std::string& key) const {
        const std::any* value = Find(key);
        if (value == nullptr) return std::nullopt;
        if (const auto* typed = std::any_cast<T>(value)) return *typed;
        return std::nullopt;
    }

private:
    // An object with a way to ask whether its dynamic type converts to T*: a thrown pointer is
    // caught by a handler for any of its unambiguous public bases, which std::any cannot do.
    struct StoredObject {
        std::shared_ptr<void> object;
        void (*raise)(void* object);

        template <class T>
        std::shared_ptr<T> As() const {
            try {
                raise(object.get());
            } catch (T* typed) {
                return std::shared_ptr<T>(object, typed);
            } catch (...) {
            }
            return nullptr;
        }
    };

    template <class U>
    static std::any Stored(std::shared_ptr<U> object) {
        using Object = std::remove_cv_t<U>;
        return StoredObject{std::const_pointer_cast<Object>(std::move(object)),
                            [](void* pointer) { throw static_cast<U*>(pointer); }};
    }
    template <class V>
    static std::any Stored(V value) {
        return std::any(std::move(value));
    }
    static std::any Stored(std::any value) { return value; }

    void Insert(std::string key, std::any value);
    const std::any* Find(const std::string& key) const;

    std::map<std::string, std::any> mData;
};

// Navigation hands data on by reference: the screen sees the object the caller passed, and the
// history keeps it for going back. May be null.
using NavigationDataPtr = std::shared_ptr<NavigationData>;

}  // namespace Korvane::Core::Controllers::Scenes

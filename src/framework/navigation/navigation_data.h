// Named values handed to the screen being shown.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::Core::Controllers::Scenes {

class NavigationData {
public:
    NavigationData() = default;
    NavigationData(std::string key, std::any value);
    explicit NavigationData(std::map<std::string, std::any> data);

    // Adds an entry; throws std::invalid_argument when the key is already present.
    void Add(std::string key, std::any value);

    // The object stored under key as a std::shared_ptr<T>, or nullptr when there is none or it
    // was stored as another type.
    template <class T>
    std::shared_ptr<T> GetObject(const std::string& key) const {
        const std::any* value = Find(key);
        if (value == nullptr) return nullptr;
        if (const auto* object = std::any_cast<std::shared_ptr<T>>(value)) return *object;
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
    const std::any* Find(const std::string& key) const;

    std::map<std::string, std::any> mData;
};

// Navigation hands data on by reference: the screen sees the object the caller passed, and the
// history keeps it for going back. May be null.
using NavigationDataPtr = std::shared_ptr<NavigationData>;

}  // namespace Korvane::Core::Controllers::Scenes

#include "framework/navigation/navigation_data.h"

#include <stdexcept>
#include <utility>

namespace Korvane::Core::Controllers::Scenes {

NavigationData::NavigationData(std::map<std::string, std::any> data) : mData(std::move(data)) {}

void NavigationData::Insert(std::string key, std::any value) {
    const auto [entry, added] = mData.try_emplace(std::move(key), std::move(value));
    if (!added) throw std::invalid_argument("An item with the same key has already been added. Key: " + entry->first);
}

const std::any* NavigationData::Find(const std::string& key) const {
    const auto found = mData.find(key);
    return found == mData.end() ? nullptr : &found->second;
}

}  // namespace Korvane::Core::Controllers::Scenes

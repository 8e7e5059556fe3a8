// A list of callbacks that an event raises in the order they were added. Raising an empty list
// does nothing; a callback may add or remove callbacks while the list is raised (the change
// applies from the next raise).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform::UI {

template <class... Args>
class CallbackList {
public:
    using Id = std::uint64_t;

    Id AddListener(std::function<void(Args...)> callback) {
        entries_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void RemoveListener(Id id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (entry.callback) entry.callback(args...);
        }
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> callback;
    };
    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace Platform::UI

// An event: a list of callbacks with subscribe and unsubscribe, used by the engine and every layer. Subscribing swaps in a new list by
// compare-and-swap, so it is safe from any thread; raising runs the callbacks of the list as it
// was when the raise began, so a callback may unsubscribe itself (or subscribe others) safely.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// Identifies one subscription, for Unsubscribe.
enum class SubscriptionId : std::uint64_t { None = 0 };

template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() : entries_(std::make_shared<const Entries>()) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // Adds callback at the end of the list; an empty callback is not added.
    SubscriptionId Subscribe(Callback callback) {
        if (!callback) return SubscriptionId::None;
        const auto id = static_cast<SubscriptionId>(nextId_.fetch_add(1) + 1);
        // A copy each time: a lost compare-and-swap runs the change again on a fresh list.
        Replace([&](Entries& entries) { entries.push_back({id, callback}); });
        return id;
    }

    // Removes the subscription; an unknown id changes nothing.
    void Unsubscribe(SubscriptionId id) {
        Replace([&](Entries& entries) {
            std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
        });
    }

    bool HasSubscribers() const { return !entries_.load()->empty(); }

    // Calls every subscriber in subscription order; an empty list does nothing.
    void Invoke(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = entries_.load();
        for (const Entry& entry : *snapshot) entry.callback(args...);
    }

private:
    struct Entry {
        SubscriptionId id;
        Callback callback;
    };
    using Entries = std::vector<Entry>;

    template <typename Change>
    void Replace(Change change) {
        std::shared_ptr<const Entries> current = entries_.load();
        std::shared_ptr<const Entries> next;
        do {
            auto copy = std::make_shared<Entries>(*current);
            change(*copy);
            next = std::move(copy);
        } while (!entries_.compare_exchange_weak(current, next));
    }

    std::atomic<std::shared_ptr<const Entries>> entries_;
    std::atomic<std::uint64_t> nextId_{0};
};

}  // namespace Platform

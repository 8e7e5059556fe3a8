// Designed items that change every ten levels (backgrounds, music), starting over after the last.
#pragma once

#include <cstdlib>
#include <optional>
#include <vector>

namespace Vantle::UI {

// The element of a collection of `count` items for level `index`: none for an empty collection,
// else |index / 10| (division truncating toward zero) modulo `count`.
inline std::optional<std::size_t> BlockElement(int index, std::size_t count) {
    if (count == 0) return std::nullopt;
    // Dividing first keeps the magnitude within range even for the most negative index.
    const auto block = static_cast<std::size_t>(std::abs(index / 10));
    return block % count;
}

template <typename T>
class BlockCollection {
public:
    BlockCollection() = default;
    explicit BlockCollection(std::vector<T> items) : items_(std::move(items)) {}

    // The item of level `index`; none when the collection is empty.
    std::optional<T> Get(int index) const {
        const auto element = BlockElement(index, items_.size());
        if (!element) return std::nullopt;
        return items_[*element];
    }
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<T> items_;
};

}  // namespace Vantle::UI

// Sums of stored 32-bit counts (balances, points) that stop at the 32-bit range instead of
// wrapping round into a wrong sign.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vantle::Data {

constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t change) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::int64_t{value} + change, lowest, highest));
}

// The count after `value`, staying at the largest count once there.
constexpr std::int32_t SaturatingNext(std::int32_t value) { return SaturatingAdd(value, 1); }

}  // namespace Vantle::Data

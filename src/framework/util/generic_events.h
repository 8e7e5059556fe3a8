// The framework's callback signatures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Core::Events {

struct GenericEvents {
    using VoidEvent = std::function<void()>;
    using IntEvent = std::function<void(std::int32_t value)>;
    using BoolEvent = std::function<void(bool value)>;
    using FloatEvent = std::function<void(float value)>;
    using DoubleEvent = std::function<void(double value)>;
    // The locale-change event carries a locale code such as "fr" or "es_MX".
    using StringEvent = std::function<void(const std::string& value)>;
};

}  // namespace Korvane::Core::Events

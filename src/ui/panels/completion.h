// Callbacks that may be empty.
#pragma once

#include <functional>

namespace Vantle::UI {

// A tween completion that runs `callback` when there is one.
inline std::function<void()> WhenSet(std::function<void()> callback) {
    return [done = std::move(callback)] {
        if (done) done();
    };
}

}  // namespace Vantle::UI

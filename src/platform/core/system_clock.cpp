#include "platform/core/system_clock.h"

#include <chrono>

namespace Platform::SystemClock {

double UtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Platform::SystemClock

// How the engine reports an exception that escaped game code (a hook, a routine, a callback):
// logged as an error naming where it happened; the frame goes on.
#pragma once

#include <exception>
#include <string_view>

namespace Platform {

void ReportFailure(std::string_view where, std::exception_ptr failure);

// Runs `action`, reporting anything it throws; true when it returned normally.
template <class Action>
bool RunGuarded(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        ReportFailure(where, std::current_exception());
        return false;
    }
}

}  // namespace Platform

// Programming errors of typed storage. They carry fixed texts and are never caught by the storage
// layer itself: a key used with the wrong type or without its item is a bug at the call site.
#pragma once

#include <stdexcept>

namespace Korvane::Core::Storage {

// A required argument was not given (a per-item key used without its item).
class MissingArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace Korvane::Core::Storage

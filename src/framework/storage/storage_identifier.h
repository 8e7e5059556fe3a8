// Names the item that a per-item storage key belongs to (a version, a level, an achievement).
#pragma once

#include <string>

namespace Korvane::Core::Storage {

class IStorageIdentifier {
public:
    virtual ~IStorageIdentifier() = default;
    // The item's name; it becomes the last segment of the stored key.
    virtual std::string Identifier() const = 0;
};

}  // namespace Korvane::Core::Storage

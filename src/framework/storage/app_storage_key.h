// A storage key: its name segment, a typed default that also declares the entry's type, and
// whether each access must name an item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "framework/storage/consent.h"

namespace Korvane::Core::Storage {

// The types an entry can be declared with; the alternative held by a key's default is its type.
using StorageValue = std::variant<std::int32_t, float, bool, std::string, Consent>;

class AppStorageKey {
public:
    AppStorageKey(std::string key, StorageValue defaultValue, bool hasNeedStorageId = false);
    virtual ~AppStorageKey() = default;
    AppStorageKey(const AppStorageKey&) = default;
    AppStorageKey& operator=(const AppStorageKey&) = delete;

    // The key's own name segment, e.g. "haptics.enabled".
    const std::string& Key() const { return key_; }
    const StorageValue& DefaultValue() const { return defaultValue_; }
    // True when every access must pass an IStorageIdentifier.
    bool HasNeedStorageId() const { return hasNeedStorageId_; }
    std::string ToString() const { return key_; }

private:
    const std::string key_;
    const StorageValue defaultValue_;
    const bool hasNeedStorageId_;
};

// The name of the type a value holds, as error messages show it: "Integer", "Float", "Boolean",
// "String" or "Consent".
std::string_view StorageTypeName(const StorageValue& value);

}  // namespace Korvane::Core::Storage

// The key composition and the checks every typed storage access runs before touching the store.
#pragma once

#include <string>
#include <string_view>

#include "framework/storage/app_storage_key.h"
#include "framework/storage/storage_identifier.h"

namespace Korvane::Core::Storage {

// "base.key", or "base.key.item" for a per-item key; an item given to a key that needs none is
// ignored.
std::string ComposeStorageKey(std::string_view baseKey, const AppStorageKey& key, const IStorageIdentifier* storageId);

// Throws MissingArgumentError when key needs an item and none is given.
void RequireStorageId(const AppStorageKey& key, const IStorageIdentifier* storageId);

// Throws std::invalid_argument naming composedKey, the found type and expectedName unless the
// key's default holds the alternative Expected.
template <typename Expected>
void RequireDefaultType(const AppStorageKey& key, std::string_view composedKey, std::string_view expectedName);

// The throwing half of RequireDefaultType, kept out of line.
[[noreturn]] void ThrowWrongType(const AppStorageKey& key, std::string_view composedKey, std::string_view expectedName);

template <typename Expected>
void RequireDefaultType(const AppStorageKey& key, std::string_view composedKey, std::string_view expectedName) {
    if (!std::holds_alternative<Expected>(key.DefaultValue())) ThrowWrongType(key, composedKey, expectedName);
}

}  // namespace Korvane::Core::Storage

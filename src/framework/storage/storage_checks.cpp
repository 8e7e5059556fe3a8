/*
 * Builds the full name an entry is stored under and raises the errors for a key used without its
 * item or with the wrong type.
 */
#include "framework/storage/storage_checks.h"

#include <fmt/format.h>
#include <stdexcept>

#include "framework/storage/storage_errors.h"

namespace Korvane::Core::Storage {

std::string ComposeStorageKey(std::string_view baseKey, const AppStorageKey& key, const IStorageIdentifier* storageId) {
    // A per-item key without an item gets the two-part name here, not an error; RequireStorageId
    // is what refuses it.
    if (key.HasNeedStorageId() && storageId != nullptr) {
        return fmt::format("{0}.{1}.{2}", baseKey, key.Key(), storageId->Identifier());
    }
    return fmt::format("{0}.{1}", baseKey, key.Key());
}

void RequireStorageId(const AppStorageKey& key, const IStorageIdentifier* storageId) {
    if (storageId == nullptr && key.HasNeedStorageId()) {
        throw MissingArgumentError(fmt::format("[Korvane Core] Key '{0}' need storage identifier.", key.Key()));
    }
}

void ThrowWrongType(const AppStorageKey& key, std::string_view composedKey, std::string_view expectedName) {
    // Asking for "cookies.tuto" as a consent reports 'Boolean' as found and 'Consent' as expected.
    throw std::invalid_argument(fmt::format("[Korvane Core] Default value of key '{0}' is '{1}' not '{2}'.",
                                            composedKey, StorageTypeName(key.DefaultValue()), expectedName));
}

}  // namespace Korvane::Core::Storage

/*
 * Builds a key from its name segment and typed default, and maps the alternative a value holds to
 * its type name.
 */
#include "framework/storage/app_storage_key.h"

#include <array>
#include <utility>

namespace Korvane::Core::Storage {

AppStorageKey::AppStorageKey(std::string key, StorageValue defaultValue, bool hasNeedStorageId)
    : key_(std::move(key)), defaultValue_(std::move(defaultValue)), hasNeedStorageId_(hasNeedStorageId) {}

std::string_view StorageTypeName(const StorageValue& value) {
    // In the order of the variant's alternatives.
    static constexpr std::array<std::string_view, std::variant_size_v<StorageValue>> names{
        "Integer", "Float", "Boolean", "String", "Consent"};
    // The array is sized from the variant, so a new alternative needs its name added at the
    // matching position.
    return names.at(value.index());
}

}  // namespace Korvane::Core::Storage

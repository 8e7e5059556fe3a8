// The generic base of a storage domain: typed, namespaced entries of the preference store. Every
// access checks the key's item and type first; every typed write is saved at once and announced.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "framework/storage/app_storage_key.h"
#include "framework/storage/preferences_storage.h"
#include "framework/storage/storage_checks.h"
#include "framework/storage/storage_identifier.h"
#include "framework/util/callback_list.h"
#include "framework/util/single_instance.h"

namespace Korvane::Core::Storage {

// T is the concrete domain itself, K its key class (derived from AppStorageKey).
template <typename T, typename K>
class AppStorage : public Platform::Component {
public:
    using StorageEvent = Events::CallbackList<const K& /*key*/, const IStorageIdentifier* /*storageId*/>;

    // Raised after each typed write (after the save), on the writing thread.
    static inline StorageEvent OnStorageDidChange;

    // The domain's single instance, created on first use; none once it has been destroyed.
    static T* Instance() { return Utilities::SingleInstance<T>::Get(); }

    // The domain's first key segment.
    virtual std::string BaseKey() const = 0;

    // The stored key of key (with its item for a per-item key).
    std::string GetKey(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        return ComposeStorageKey(BaseKey(), key, storageId);
    }

    void Save() { mPreferencesStorage.Save(); }

    bool Has(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        CheckNeedStorageId(key, storageId);
        return mPreferencesStorage.Has(GetKey(key, storageId));
    }

    // Removes the entry without saving or announcing it.
    void Delete(const K& key, const IStorageIdentifier* storageId = nullptr) {
        CheckNeedStorageId(key, storageId);
        mPreferencesStorage.Delete(GetKey(key, storageId));
    }

    // Throws MissingArgumentError when a per-item key comes without its item.
    void CheckNeedStorageId(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        RequireStorageId(key, storageId);
    }

    // Each answers true or throws std::invalid_argument naming the type the key really has.
    bool DefaultValueIsInt(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        return RequireType<std::int32_t>(key, storageId, "Integer");
    }
    bool DefaultValueIsFloat(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        return RequireType<float>(key, storageId, "Float");
    }
    bool DefaultValueIsBoolean(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        return RequireType<bool>(key, storageId, "Boolean");
    }
    bool DefaultValueIsString(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        return RequireType<std::string>(key, storageId, "String");
    }

    // The stored int, or the key's default when absent.
    std::int32_t GetInt(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        CheckNeedStorageId(key, storageId);
        DefaultValueIsInt(key, storageId);
        return mPreferencesStorage.GetInt(GetKey(key, storageId), std::get<std::int32_t>(key.DefaultValue()));
    }

    void SetInt(const K& key, std::int32_t value, const IStorageIdentifier* storageId = nullptr) {
        CheckNeedStorageId(key, storageId);
        DefaultValueIsInt(key, storageId);
        mPreferencesStorage.SetInt(GetKey(key, storageId), value);
        SaveAndAnnounce(key, storageId);
    }

    // Adds value; the sum stops at the int range instead of wrapping round.
    void Increment(const K& key, std::int32_t value, const IStorageIdentifier* storageId = nullptr) {
        SetInt(key, Clamped(std::int64_t{GetInt(key, storageId)} + value), storageId);
    }

    // Subtracts value; the result may go below zero and stops at the int range.
    void Decrement(const K& key, std::int32_t value, const IStorageIdentifier* storageId = nullptr) {
        SetInt(key, Clamped(std::int64_t{GetInt(key, storageId)} - value), storageId);
    }

    bool IsGreaterOrEqual(const K& key, std::int32_t value, const IStorageIdentifier* storageId = nullptr) const {
        return GetInt(key, storageId) >= value;
    }

    // Whether subtracting value would leave at least minValue; writes nothing.
    bool CanDecrement(const K& key, std::int32_t value, std::int32_t minValue,
                      const IStorageIdentifier* storageId = nullptr) const {
        return std::int64_t{GetInt(key, storageId)} - value >= minValue;
    }

    float GetFloat(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        CheckNeedStorageId(key, storageId);
        DefaultValueIsFloat(key, storageId);
        return mPreferencesStorage.GetFloat(GetKey(key, storageId), std::get<float>(key.DefaultValue()));
    }

    void SetFloat(const K& key, float value, const IStorageIdentifier* storageId = nullptr) {
        CheckNeedStorageId(key, storageId);
        DefaultValueIsFloat(key, storageId);
        mPreferencesStorage.SetFloat(GetKey(key, storageId), value);
        SaveAndAnnounce(key, storageId);
    }

    void Increment(const K& key, float value, const IStorageIdentifier* storageId = nullptr) {
        SetFloat(key, GetFloat(key, storageId) + value, storageId);
    }

    void Decrement(const K& key, float value, const IStorageIdentifier* storageId = nullptr) {
        SetFloat(key, GetFloat(key, storageId) - value, storageId);
    }

    bool IsGreaterOrEqual(const K& key, float value, const IStorageIdentifier* storageId = nullptr) const {
        return GetFloat(key, storageId) >= value;
    }

    bool CanDecrement(const K& key, float value, float minValue, const IStorageIdentifier* storageId = nullptr) const {
        return GetFloat(key, storageId) - value >= minValue;
    }

    // The stored bool when the entry exists, otherwise the key's default.
    bool GetBool(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        CheckNeedStorageId(key, storageId);
        DefaultValueIsBoolean(key, storageId);
        const std::string storedKey = GetKey(key, storageId);
        if (mPreferencesStorage.Has(storedKey)) return mPreferencesStorage.GetBool(storedKey);
        return std::get<bool>(key.DefaultValue());
    }

    void SetBool(const K& key, bool value, const IStorageIdentifier* storageId = nullptr) {
        CheckNeedStorageId(key, storageId);
        DefaultValueIsBoolean(key, storageId);
        mPreferencesStorage.SetBool(GetKey(key, storageId), value);
        SaveAndAnnounce(key, storageId);
    }

    // The stored text, or the empty text when absent.
    std::string GetString(const K& key, const IStorageIdentifier* storageId = nullptr) const {
        CheckNeedStorageId(key, storageId);
        DefaultValueIsString(key, storageId);
        return mPreferencesStorage.GetString(GetKey(key, storageId));
    }

    void SetString(const K& key, const std::string& value, const IStorageIdentifier* storageId = nullptr) {
        CheckNeedStorageId(key, storageId);
        DefaultValueIsString(key, storageId);
        mPreferencesStorage.SetString(GetKey(key, storageId), value);
        SaveAndAnnounce(key, storageId);
    }

protected:
    // The instance is gone for the rest of the process. A domain that overrides this must call it.
    void OnDestroy() override { Utilities::SingleInstance<T>::MarkDestroyed(static_cast<const T*>(this)); }

    template <typename V>
    bool RequireType(const K& key, const IStorageIdentifier* storageId, std::string_view expectedName) const {
        RequireDefaultType<V>(key, GetKey(key, storageId), expectedName);
        return true;
    }

    PreferencesStorage mPreferencesStorage;

private:
    void SaveAndAnnounce(const K& key, const IStorageIdentifier* storageId) {
        mPreferencesStorage.Save();
        if (OnStorageDidChange.HasSubscribers()) OnStorageDidChange.Invoke(key, storageId);
    }

    static std::int32_t Clamped(std::int64_t value) {
        constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
        return static_cast<std::int32_t>(value < lowest ? lowest : (value > highest ? highest : value));
    }
};

}  // namespace Korvane::Core::Storage

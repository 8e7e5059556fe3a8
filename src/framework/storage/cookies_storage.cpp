/*
 * Reads and writes consent answers as plain integers in the preference store, once the key's
 * default is known to be a consent.
 */
#include "framework/storage/cookies_storage.h"

namespace Korvane::Core::Storage {

bool CookiesStorage::DefaultValueIsConsent(const CookiesStorageKey& key) const {
    return RequireType<Consent>(key, nullptr, "Consent");
}

Consent CookiesStorage::GetConsent(const CookiesStorageKey& key) const {
    // Has to come first: a key of another type must fail here, before std::get could throw
    // std::bad_variant_access.
    DefaultValueIsConsent(key);
    const auto fallback = static_cast<std::int32_t>(std::get<Consent>(key.DefaultValue()));
    return static_cast<Consent>(mPreferencesStorage.GetInt(GetKey(key), fallback));
}

void CookiesStorage::SetConsent(const CookiesStorageKey& key, Consent value) {
    DefaultValueIsConsent(key);
    mPreferencesStorage.SetInt(GetKey(key), static_cast<std::int32_t>(value));
}

}  // namespace Korvane::Core::Storage

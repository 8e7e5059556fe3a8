// The cookies domain: the player's choices and one-time flags, stored under "cookies.".
#pragma once

#include "framework/storage/app_storage.h"
#include "framework/storage/consent.h"
#include "framework/storage/cookies_storage_key.h"

namespace Korvane::Core::Storage {

class CookiesStorage final : public AppStorage<CookiesStorage, CookiesStorageKey> {
public:
    std::string BaseKey() const override { return "cookies"; }

    // True, or throws std::invalid_argument when the key is not a consent key.
    bool DefaultValueIsConsent(const CookiesStorageKey& key) const;
    // The stored consent number (the default's when absent), as a consent; numbers outside the
    // enumeration are passed on as they are, for the caller to treat as unknown.
    Consent GetConsent(const CookiesStorageKey& key) const;
    // Writes the consent's number without saving or announcing: the consent service always
    // follows it with a dated string write, which saves both.
    void SetConsent(const CookiesStorageKey& key, Consent value);
};

}  // namespace Korvane::Core::Storage

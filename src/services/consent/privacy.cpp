/*
 * Keeps the two consents in the cookies storage, each under one key for the choice and another for
 * its date. A consent type is first turned into a key pointer, and RequireKey turns a missing key
 * into an exception before the storage is touched. Reads go to the storage each time; the only
 * state held in the class itself is the list of listeners.
 */
#include "services/consent/privacy.h"

#include <stdexcept>
#include <string>

#include "framework/storage/cookies_storage.h"
#include "platform/base/log.h"

namespace Vantle::Appendix {

namespace {

using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Korvane::Core::Utilities::DateTime;

// Every caller passes a type of the enumeration; a stray number is a programming error.
const CookiesStorageKey& RequireKey(const CookiesStorageKey* key) {
    // The key lookups give nullptr for a number outside the enumeration, such as 2; without this
    // check it would be dereferenced.
    if (key == nullptr) throw std::invalid_argument("[Privacy] Unknown consent type.");
    return *key;
}

}  // namespace

Privacy::Consent Privacy::GetConsent(ConsentType type) {
    return CookiesStorage::Instance()->GetConsent(RequireKey(GetConsentKey(type)));
}

std::optional<DateTime> Privacy::GetConsentDate(ConsentType type) {
    const std::string text = CookiesStorage::Instance()->GetString(RequireKey(GetConsentDateKey(type)));
    // Empty text means that no date is stored and is not logged; only text that is present but
    // cannot be parsed earns the warning below.
    if (text.empty()) return std::nullopt;
    std::optional<DateTime> date = DateTime::FromBinaryText(text);
    if (!date) Platform::Log::Warning("An error occured during retrieval of consent date.");
    return date;
}

void Privacy::SetConsent(ConsentType type, Consent consent, bool notify) {
    // Both keys are resolved before the first write, so an unknown type throws with the stored
    // choice and date unchanged.
    const CookiesStorageKey& consentKey = RequireKey(GetConsentKey(type));
    const CookiesStorageKey& dateKey = RequireKey(GetConsentDateKey(type));
    CookiesStorage& storage = *CookiesStorage::Instance();
    storage.SetConsent(consentKey, consent);
    // The dated write saves the store, which makes the consent written just before durable too.
    storage.SetString(dateKey, DateTime::UtcNow().ToBinaryText());
    // Listeners run last, so one that calls GetConsent or GetConsentDate already finds the new
    // values.
    if (notify && OnConsentUpdated.HasSubscribers()) OnConsentUpdated.Invoke(type, consent);
}

bool Privacy::HasChosenConsent() {
    // Both choices must be settled: Ads on Agree with Analytics still Unknown gives false.
    return GetConsent(ConsentType::Ads) != Consent::Unknown && GetConsent(ConsentType::Analytics) != Consent::Unknown;
}

Privacy::AdsConsent Privacy::GetRawAdsConsent() { return ConvertToAdsConsent(GetConsent(ConsentType::Ads)); }

Privacy::AdsConsent Privacy::ConvertToAdsConsent(Consent consent) {
    // A number that matches no case, such as 7, falls out of the switch to the final return, just
    // as Unknown does.
    switch (consent) {
        case Consent::Agree: return AdsConsent::Agree;
        case Consent::Disagree: return AdsConsent::Disagree;
        case Consent::Unknown: break;
    }
    return AdsConsent::Unknown;
}

const CookiesStorageKey* Privacy::GetConsentKey(ConsentType type) {
    switch (type) {
        case ConsentType::Ads: return &CookiesStorageKey::GDPRAdsConsent;
        case ConsentType::Analytics: return &CookiesStorageKey::GDPRAnalyticsConsent;
    }
    return nullptr;
}

const CookiesStorageKey* Privacy::GetConsentDateKey(ConsentType type) {
    switch (type) {
        case ConsentType::Ads: return &CookiesStorageKey::GDPRAdsConsentDate;
        case ConsentType::Analytics: return &CookiesStorageKey::GDPRAnalyticsConsentDate;
    }
    return nullptr;
}

}  // namespace Vantle::Appendix

// The player's consent, kept separately for personalised ads and for analytics, each with the
// date it was last given. Every choice is stored at once; the services that must adapt (ads,
// analytics, attribution, the social SDK) listen to OnConsentUpdated.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/storage/consent.h"
#include "framework/storage/cookies_storage_key.h"
#include "framework/util/binary_date_time.h"
#include "framework/util/callback_list.h"

namespace Vantle::Appendix {

class Privacy {
public:
    enum class ConsentType : std::int32_t { Ads = 0, Analytics = 1 };
    using Consent = Korvane::Core::Storage::Consent;
    enum class UserType : std::int32_t { Unknown = 0, Android = 1, iOS_ATTEnforced = 2, iOS_ATTNotEnforced = 3 };
    // The ad facade's consent: the same names and numbers, so the ad rules convert by value.
    enum class AdsConsent : std::int32_t { Unknown = 0, Disagree = 1, Agree = 2 };

    using ConsentEvent = Korvane::Core::Events::CallbackList<ConsentType, Consent>;
    // Raised by SetConsent when asked to notify, also for an unchanged choice.
    static inline ConsentEvent OnConsentUpdated;

    Privacy() = delete;

    // The desktop has no tracking-authorisation prompt, so it is treated as Android is.
    static UserType GetUserType() { return UserType::Android; }
    // The stored choice; Unknown when never stored.
    static Consent GetConsent(ConsentType type);
    // When the choice was last stored; none when never, or when the stored date is unreadable
    // (logged as a warning).
    static std::optional<Korvane::Core::Utilities::DateTime> GetConsentDate(ConsentType type);
    // Stores the choice with the current UTC date (saved at once), then notifies if asked.
    static void SetConsent(ConsentType type, Consent consent, bool notify);
    // True when neither consent is Unknown.
    static bool HasChosenConsent();
    // The stored ads choice as the ad facade takes it.
    static AdsConsent GetRawAdsConsent();
    // Agree and Disagree as they are; anything else (also a number outside the enumeration) Unknown.
    static AdsConsent ConvertToAdsConsent(Consent consent);
    // The storage keys of a type; none for a number that names no type.
    static const Korvane::Core::Storage::CookiesStorageKey* GetConsentKey(ConsentType type);
    static const Korvane::Core::Storage::CookiesStorageKey* GetConsentDateKey(ConsentType type);
};

}  // namespace Vantle::Appendix

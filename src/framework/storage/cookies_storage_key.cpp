/*
 * Defines the cookies keys, each pairing a stored name with a default whose type declares the
 * entry's type. The name is part of the stored key, so changing one leaves values saved under the
 * old name unread.
 */
#include "framework/storage/cookies_storage_key.h"

#include <string>

namespace Korvane::Core::Storage {

namespace {
// Must stay above the keys: objects in one file are initialised in order of definition, and the
// text keys take their default from this string. Its std::string type is what makes them String
// keys.
const std::string NoText;
}  // namespace

const CookiesStorageKey CookiesStorageKey::Locale{"locale.v0.2.0-b5", NoText};
// The enumerator, not a number, makes this a Consent key; a plain 0 would declare an Integer and
// GetConsent would throw.
const CookiesStorageKey CookiesStorageKey::GDPRAdsConsent{"gdpr.ads.user.consent", Consent::Unknown};
const CookiesStorageKey CookiesStorageKey::GDPRAnalyticsConsent{"gdpr.analytics.user.consent", Consent::Unknown};
const CookiesStorageKey CookiesStorageKey::GDPRAdsConsentDate{"gdpr.ads.user.consent.date", NoText};
const CookiesStorageKey CookiesStorageKey::GDPRAnalyticsConsentDate{"gdpr.analytics.user.consent.date", NoText};
const CookiesStorageKey CookiesStorageKey::RewardFacebook{"reward.facebook", false};
const CookiesStorageKey CookiesStorageKey::RewardTwitter{"reward.twitter", false};
const CookiesStorageKey CookiesStorageKey::RewardInstagram{"reward.instagram", false};
const CookiesStorageKey CookiesStorageKey::RewardYoutube{"reward.youtube", false};
const CookiesStorageKey CookiesStorageKey::SelectedItem{"selected.item", NoText};
const CookiesStorageKey CookiesStorageKey::RateApp{"rate.app", false};
const CookiesStorageKey CookiesStorageKey::ShowRateApp{"show.rate.app", false};
const CookiesStorageKey CookiesStorageKey::CurrentScore{"current.score", 0};
// The last argument makes this one flag per item: identifier "x" is stored as
// "cookies.achievement.x".
const CookiesStorageKey CookiesStorageKey::Achievement{"achievement", false, true};
const CookiesStorageKey CookiesStorageKey::Tuto{"tuto", false};
const CookiesStorageKey CookiesStorageKey::TutoHint{"tuto.hint", false};
const CookiesStorageKey CookiesStorageKey::PromoteHint{"promote.hint", false};
const CookiesStorageKey CookiesStorageKey::WhatsNew{"whatsnew", false, true};
const CookiesStorageKey CookiesStorageKey::LastDailyRewardDate{"daily.reward.date", NoText};
const CookiesStorageKey CookiesStorageKey::LastApplicationPause{"application.pause.date", NoText};
const CookiesStorageKey CookiesStorageKey::HapticsEnabled{"haptics.enabled", true};
const CookiesStorageKey CookiesStorageKey::SoundsEnabled{"sounds.enabled", true};
const CookiesStorageKey CookiesStorageKey::NotificationsEnabled{"notifications.enabled", true};

}  // namespace Korvane::Core::Storage

// The keys of the cookies domain: the player's choices and one-time flags. Defined once, in table
// order, at start-up; do not read them from other static initialisers.
#pragma once

#include "framework/storage/app_storage_key.h"

namespace Korvane::Core::Storage {

class CookiesStorageKey : public AppStorageKey {
public:
    using AppStorageKey::AppStorageKey;

    static const CookiesStorageKey Locale;
    static const CookiesStorageKey GDPRAdsConsent;
    static const CookiesStorageKey GDPRAnalyticsConsent;
    static const CookiesStorageKey GDPRAdsConsentDate;
    static const CookiesStorageKey GDPRAnalyticsConsentDate;
    static const CookiesStorageKey RewardFacebook;
    static const CookiesStorageKey RewardTwitter;
    static const CookiesStorageKey RewardInstagram;
    static const CookiesStorageKey RewardYoutube;
    static const CookiesStorageKey SelectedItem;
    static const CookiesStorageKey RateApp;
    static const CookiesStorageKey ShowRateApp;
    static const CookiesStorageKey CurrentScore;
    static const CookiesStorageKey Achievement;
    static const CookiesStorageKey Tuto;
    static const CookiesStorageKey TutoHint;
    static const CookiesStorageKey PromoteHint;
    static const CookiesStorageKey WhatsNew;
    static const CookiesStorageKey LastDailyRewardDate;
    static const CookiesStorageKey LastApplicationPause;
    static const CookiesStorageKey HapticsEnabled;
    static const CookiesStorageKey SoundsEnabled;
    static const CookiesStorageKey NotificationsEnabled;
};

}  // namespace Korvane::Core::Storage

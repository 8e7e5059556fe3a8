/*
 * Decides from two stored flags, the tutorial's and one kept per release, whether the popup is
 * due.
 */
#include "services/native/whats_new.h"

#include "framework/storage/cookies_storage.h"

namespace Vantle::Appendix {

using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;

const WhatsNew::WhatsNewVersion WhatsNew::WhatsNewVersion::Latest{WhatsNew::LATEST_WHATSNEW_VERSION};

bool WhatsNew::ShouldDisplay() {
    const CookiesStorage& storage = *CookiesStorage::Instance();
    // The flag is looked up for Latest, so a new LATEST_WHATSNEW_VERSION makes the popup due
    // again.
    if (storage.GetBool(CookiesStorageKey::WhatsNew, &WhatsNewVersion::Latest)) return false;
    return storage.GetBool(CookiesStorageKey::Tuto);
}

void WhatsNew::MarkAsDisplayed() {
    CookiesStorage::Instance()->SetBool(CookiesStorageKey::WhatsNew, true, &WhatsNewVersion::Latest);
}

}  // namespace Vantle::Appendix

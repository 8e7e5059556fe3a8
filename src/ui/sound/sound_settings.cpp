/*
 * Connects the stored switches with the running sound and haptics state. Both toggles take the
 * same path: feedback, then the inverted value is stored, then it is applied.
 */
#include "ui/sound/sound_settings.h"

#include "framework/storage/cookies_storage.h"
#include "ui/sound/button_feedback.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace Vantle::Appendix::SoundSettings {

namespace {

using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;

bool Stored(const CookiesStorageKey& key) {
    CookiesStorage* storage = CookiesStorage::Instance();
    // Without a storage instance the key's default value answers.
    return storage == nullptr ? std::get<bool>(key.DefaultValue()) : storage->GetBool(key);
}

bool StoreInverted(const CookiesStorageKey& key) {
    const bool inverted = !Stored(key);
    // Without storage nothing is kept, and the caller still gets the inverted default to apply.
    if (CookiesStorage* storage = CookiesStorage::Instance()) storage->SetBool(key, inverted);
    return inverted;
}

}  // namespace

void ApplyStored() {
    Haptics::SetHapticsEnabled(Stored(CookiesStorageKey::HapticsEnabled));
    SoundManager::SetSoundsActive(Stored(CookiesStorageKey::SoundsEnabled));
}

bool ToggleSounds() {
    // Comes before the change, so switching sound off still clicks and switching it on does not.
    PlayButtonFeedback();
    const bool enabled = StoreInverted(CookiesStorageKey::SoundsEnabled);
    SoundManager::SetSoundsActive(enabled);
    return enabled;
}

bool ToggleHaptics() {
    PlayButtonFeedback();
    const bool enabled = StoreInverted(CookiesStorageKey::HapticsEnabled);
    Haptics::SetHapticsEnabled(enabled);
    return enabled;
}

}  // namespace Vantle::Appendix::SoundSettings

/*
 * Registers two callbacks with the messaging SDK, passes each received token to the attribution
 * manager and ignores incoming messages.
 */
#include "services/notifications/notifications.h"

#include "framework/storage/cookies_storage.h"
#include "services/analytics/attribution_manager.h"

namespace Ombrel::Quorvi::Features {

// Initialize does not consult this switch, so acting on it is left to the caller.
bool Notifications::Enabled() {
    using Korvane::Core::Storage::CookiesStorage;
    using Korvane::Core::Storage::CookiesStorageKey;
    return CookiesStorage::Instance()->GetBool(CookiesStorageKey::NotificationsEnabled);
}

void Notifications::Initialize() {
    // A second registration would overwrite the listener ids, and Shutdown could then no longer
    // remove the first pair.
    if (_initialized) return;
    Platform::Sdk::MessagingSdk& sdk = Platform::Sdk::MessagingSdk::Shared();
    _tokenListener = sdk.AddTokenReceivedListener(&OnTokenReceived);
    _messageListener = sdk.AddMessageReceivedListener(&OnMessageReceived);
    _initialized = true;
}

void Notifications::Shutdown() {
    Platform::Sdk::MessagingSdk& sdk = Platform::Sdk::MessagingSdk::Shared();
    sdk.RemoveListener(_tokenListener);
    sdk.RemoveListener(_messageListener);
    // Clearing the flag lets a later Initialize register both callbacks again.
    _initialized = false;
}

void Notifications::OnTokenReceived(const std::string& token) { Services::AttributionManager::SetupUninstallTracking(token); }

void Notifications::OnMessageReceived(const Platform::Sdk::PushMessage& /*message*/) {}

}  // namespace Ombrel::Quorvi::Features

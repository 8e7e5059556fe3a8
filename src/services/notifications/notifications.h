// Registers the app for push messages so that the installation's token reaches the attribution
// SDK, which uses it to detect uninstalls. Incoming messages are not used.
#pragma once

#include <string>

#include "platform/sdk/messaging_sdk.h"

namespace Ombrel::Quorvi::Features {

class Notifications {
public:
    Notifications() = delete;

    // The stored switch (on unless changed outside the game).
    static bool Enabled();
    // True while the two push-messaging callbacks are registered.
    static bool Initialized() { return _initialized; }

    // Registers both callbacks; a second call changes nothing.
    static void Initialize();
    static void Shutdown();
    // Asks for the notification permission where the platform wants it asked.
    static void ForcePermissionPopupIfNeeded() { Platform::Sdk::MessagingSdk::Shared().RequestPermission(); }

    // Hands the token to the attribution SDK.
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const Platform::Sdk::PushMessage& message);

private:
    static inline bool _initialized = false;
    static inline Platform::Sdk::MessagingSdk::ListenerId _tokenListener = 0;
    static inline Platform::Sdk::MessagingSdk::ListenerId _messageListener = 0;
};

}  // namespace Ombrel::Quorvi::Features

// The push-messaging SDK of the analytics suite: a registration token for this installation and
// the messages that arrive while the app runs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Platform::Sdk {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

class MessagingSdk {
public:
    using ListenerId = std::uint64_t;

    virtual ~MessagingSdk() = default;

    static MessagingSdk& Shared();
    static void Install(std::unique_ptr<MessagingSdk> sdk);

    // Registers for push messages: the listener gets the installation's token in a later frame.
    virtual ListenerId AddTokenReceivedListener(std::function<void(const std::string& token)> listener) = 0;
    virtual ListenerId AddMessageReceivedListener(std::function<void(const PushMessage& message)> listener) = 0;
    // Unknown ids are ignored.
    virtual void RemoveListener(ListenerId id) = 0;
    // Asks the player to allow notifications where the platform wants that asked; by default
    // the platform does not.
    virtual void RequestPermission() {}
};

}  // namespace Platform::Sdk

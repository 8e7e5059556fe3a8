// Push messaging on this machine: a registration token made once per installation and kept in
// the data folder ("push-token"), so that it stays the same across runs. No push server reaches
// a desktop, so no message ever arrives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/completion.h"
#include "platform/sdk/messaging_sdk.h"

namespace Platform::Sdk {

class LocalMessagingSdk final : public MessagingSdk {
public:
    explicit LocalMessagingSdk(std::filesystem::path dataFolder);

    ListenerId AddTokenReceivedListener(std::function<void(const std::string& token)> listener) override;
    ListenerId AddMessageReceivedListener(std::function<void(const PushMessage& message)> listener) override;
    void RemoveListener(ListenerId id) override;
    // A desktop shows notifications without asking: the request is only written to the event log.
    void RequestPermission() override;

    // The installation's token, made and stored on first use.
    std::string Token();

private:
    struct TokenListener {
        ListenerId id;
        std::function<void(const std::string&)> listener;
    };

    void DeliverToken(ListenerId id);

    std::filesystem::path tokenFile_;
    std::string token_;
    std::vector<TokenListener> tokenListeners_;
    std::vector<ListenerId> messageListeners_;
    ListenerId lastId_ = 0;
    CompletionOwner owner_;
};

}  // namespace Platform::Sdk

/*
 * Issues a push token for this installation, keeps it in a file and hands it to listeners. Token()
 * looks in memory, then in the file, and only then makes a new one, so the token stays the same
 * between runs as long as the file can be kept. Token listeners are called once, in a later frame,
 * while message listeners are merely registered.
 */
#include "platform/sdk/local_messaging_sdk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <system_error>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/sdk_slot.h"

namespace Platform::Sdk {

namespace {

constexpr std::string_view Service = "messaging";
constexpr std::size_t TokenBytes = 32;

std::string NewToken() {
    std::random_device entropy;
    std::uniform_int_distribution<int> byte(0, 255);
    constexpr std::array<char, 16> digits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string token;
    for (std::size_t i = 0; i < TokenBytes; ++i) {
        const auto value = static_cast<std::size_t>(byte(entropy));
        // Each byte gives two digits, high half first: 167 is 10 * 16 + 7 and becomes "a7". The 32
        // bytes thus make 64 characters, the length IsWellFormed expects.
        token += digits[value >> 4U];
        token += digits[value & 0xFU];
    }
    return token;
}

// Must accept exactly what NewToken produces; uppercase digits are refused, and a stored token
// that fails here is replaced.
bool IsWellFormed(const std::string& token) {
    return token.size() == TokenBytes * 2 &&
           std::all_of(token.begin(), token.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string StoredToken(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    try {
        // Token() writes a newline after the token, so line ends are stripped before the length is
        // checked.
        std::string token = Files::ReadFile(file);
        while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
        return token;
    } catch (const Files::FileError&) {
        return {};
    }
}

}  // namespace

MessagingSdk& MessagingSdk::Shared() {
    return SdkSlot<MessagingSdk>::Get([] { return std::make_unique<LocalMessagingSdk>(Files::DataFolder()); });
}

void MessagingSdk::Install(std::unique_ptr<MessagingSdk> sdk) { SdkSlot<MessagingSdk>::Install(std::move(sdk)); }

LocalMessagingSdk::LocalMessagingSdk(std::filesystem::path dataFolder) : tokenFile_(std::move(dataFolder) / "push-token") {}

// A damaged token file gets a fresh token: the service would see a new installation, which is
// what a lost registration is.
std::string LocalMessagingSdk::Token() {
    if (!token_.empty()) return token_;
    std::string stored = StoredToken(tokenFile_);
    if (IsWellFormed(stored)) return token_ = std::move(stored);
    // Held in memory before the write, so a failed write still leaves one token for the whole run;
    // the next run then issues another.
    token_ = NewToken();
    try {
        Files::WriteFileAtomically(tokenFile_, token_ + "\n");
        EventLog::Shared().Append(Service, {{"type", "token_issued"}});
    } catch (const Files::FileError& error) {
        Log::Warning(std::string("The push token cannot be kept: ") + error.what());
    }
    return token_;
}

MessagingSdk::ListenerId LocalMessagingSdk::AddTokenReceivedListener(std::function<void(const std::string&)> listener) {
    // Both kinds of listener draw from one counter, so an id is never in both lists and
    // RemoveListener can search them both.
    const ListenerId id = ++lastId_;
    tokenListeners_.push_back({id, std::move(listener)});
    // Only the id is captured: a listener removed before the next frame is no longer found and is
    // not called.
    CompleteInNextFrame(owner_, [this, id] { DeliverToken(id); });
    return id;
}

MessagingSdk::ListenerId LocalMessagingSdk::AddMessageReceivedListener(std::function<void(const PushMessage&)>) {
    const ListenerId id = ++lastId_;
    // The callback is not stored; the id is kept so that registering and removing work as for
    // token listeners.
    messageListeners_.push_back(id);
    return id;
}

// An unknown or already removed id changes nothing.
void LocalMessagingSdk::RemoveListener(ListenerId id) {
    std::erase_if(tokenListeners_, [id](const TokenListener& entry) { return entry.id == id; });
    std::erase(messageListeners_, id);
}

void LocalMessagingSdk::DeliverToken(ListenerId id) {
    const auto found = std::find_if(tokenListeners_.begin(), tokenListeners_.end(),
                                    [id](const TokenListener& entry) { return entry.id == id; });
    if (found == tokenListeners_.end() || !found->listener) return;
    const auto listener = found->listener;  // the listener may remove itself
    // The first delivery may be what creates the token and its file.
    listener(Token());
}

void LocalMessagingSdk::RequestPermission() { EventLog::Shared().Append(Service, {{"type", "permission_requested"}}); }

}  // namespace Platform::Sdk

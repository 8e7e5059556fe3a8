/*
 * Tests the push notification lifecycle: registering with the messaging SDK, undoing it, passing
 * the token to the attribution SDK, and the stored on/off switch. The first test swaps in a
 * counting SDK to see the listeners; the others use the local SDKs of the base fixture.
 * Registration is process-wide state, so Initialize must do nothing when repeated, yet work again
 * after Shutdown.
 */
#include "services/notifications/notifications.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/cookies_storage.h"
#include "platform/base/files.h"
#include "services/analytics/attribution_manager.h"
#include "services/services_fixture.h"

namespace {

using Ombrel::Quorvi::Features::Notifications;
using ServicesTests::Json;

// A push-messaging SDK that counts registrations and hands out the token when told.
class CountingMessaging final : public Platform::Sdk::MessagingSdk {
public:
    ListenerId AddTokenReceivedListener(std::function<void(const std::string&)> listener) override {
        tokenListeners.push_back(std::move(listener));
        // Ids for token listeners count from 1, while message listeners start at 101, so a removed
        // id shows which kind it belonged to.
        return tokenListeners.size();
    }
    ListenerId AddMessageReceivedListener(std::function<void(const Platform::Sdk::PushMessage&)>) override {
        return static_cast<ListenerId>(++messageListeners) + 100;
    }
    // Only records the id. The listener lists never shrink, which is why a second registration
    // brings the token count to 2.
    void RemoveListener(ListenerId id) override { removed.push_back(id); }

    std::vector<std::function<void(const std::string&)>> tokenListeners;
    int messageListeners = 0;
    std::vector<ListenerId> removed;
};

class NotificationsTest : public ServicesTests::ServicesTest {};

TEST_F(NotificationsTest, ASecondInitializeDoesNotRegisterTwice) {
    auto messaging = std::make_unique<CountingMessaging>();
    // Taken before ownership moves to the SDK registry; it stays valid while this SDK is
    // installed.
    CountingMessaging& sdk = *messaging;
    Platform::Sdk::MessagingSdk::Install(std::move(messaging));
    Notifications::Initialize();
    Notifications::Initialize();
    EXPECT_TRUE(Notifications::Initialized());
    EXPECT_EQ(sdk.tokenListeners.size(), 1U);
    EXPECT_EQ(sdk.messageListeners, 1);

    Notifications::Shutdown();
    EXPECT_FALSE(Notifications::Initialized());
    // Both listeners must go, the token listener first. One left behind would be called twice per
    // event after the next Initialize.
    EXPECT_EQ(sdk.removed, (std::vector<Platform::Sdk::MessagingSdk::ListenerId>{1, 101}));
    Notifications::Initialize();
    EXPECT_EQ(sdk.tokenListeners.size(), 2U);
}

TEST_F(NotificationsTest, TheTokenReachesTheAttributionSdkInALaterFrame) {
    // Attribution is started first so that it is ready to receive the token when it arrives.
    Ombrel::Quorvi::Services::AttributionManager::Startup("FR", "");
    Notifications::Initialize();
    // Nothing is delivered inside Initialize itself; the token needs the frames stepped below.
    EXPECT_EQ(Names("attribution", "push_token").size(), 0U);
    host.StepFrame();
    host.StepFrame();
    std::vector<Json> tokens;
    for (const Json& line : Events("attribution")) {
        if (line["type"] == "push_token") tokens.push_back(line);
    }
    ASSERT_EQ(tokens.size(), 1U);
    EXPECT_EQ(tokens[0]["present"], true);
    // The token itself stays on the device.
    const std::string token = Platform::Files::ReadFile(folder / "push-token");
    std::ifstream in(folder / "events.jsonl");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searches the raw file, so a token under any field name would be found. The first 64
    // characters are enough to catch a shortened copy of at least that length. An empty token
    // would be found at position 0 and fail the check.
    EXPECT_EQ(text.find(token.substr(0, 64)), std::string::npos);
}

TEST_F(NotificationsTest, TheSwitchIsOnUnlessStoredOff) {
    // With nothing stored the answer is true, so only an explicit false turns notifications off.
    EXPECT_TRUE(Notifications::Enabled());
    Korvane::Core::Storage::CookiesStorage::Instance()->SetBool(Korvane::Core::Storage::CookiesStorageKey::NotificationsEnabled,
                                                                false);
    EXPECT_FALSE(Notifications::Enabled());
}

}  // namespace

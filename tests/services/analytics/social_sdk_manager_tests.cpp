/*
 * Tests how the social SDK's manager reacts to a failed start, to resumes and to the SDK covering
 * the game. The fixture installs a scripted SDK before the manager is first used; the tests set
 * its outcome, send pause and resume through the engine, and read its counters or the engine's
 * time scale.
 */
#include "services/analytics/social_sdk_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "services/services_fixture.h"

namespace {

using Korvane::Services::SocialSdkManager;

// A social SDK whose initialisation succeeds only when told to, and that can cover the game.
class ScriptedSocial final : public Platform::Sdk::SocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override {
        ++initCalls;
        // The completion callback runs at once on success and on failure alike, so IsInitialized
        // is what tells them apart.
        initialized = succeed;
        hide = std::move(onHideGame);
        onInitComplete();
    }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override { advertiserId.push_back(enabled); }
    void SetDataProcessingOptions(const Platform::Sdk::DataProcessingOptions&) override {}
    void SetAdNetworkDataProcessingOptions(const Platform::Sdk::DataProcessingOptions&) override {}
    void LogAppEvent(std::string_view, std::optional<float>, const Platform::Sdk::Parameters&) override {}

    bool succeed = false;
    bool initialized = false;
    int initCalls = 0;
    std::vector<bool> advertiserId;
    std::function<void(bool)> hide;
};

class SocialSdkManagerTest : public ServicesTests::ServicesTest {
protected:
    SocialSdkManagerTest() {
        auto social = std::make_unique<ScriptedSocial>();
        // Ownership moves to Install on the next line, so the plain pointer is taken first; it is
        // valid while that SDK stays installed.
        sdk = social.get();
        Platform::Sdk::SocialSdk::Install(std::move(social));
    }

    void Resume() {
        host.GetEngine().SendApplicationPause(true);
        host.GetEngine().SendApplicationPause(false);
    }

    ScriptedSocial* sdk = nullptr;
};

TEST_F(SocialSdkManagerTest, AFailedInitialisationIsLoggedAndTriedAgainOnResume) {
    SocialSdkManager::Instance()->Warmup();
    EXPECT_EQ(sdk->initCalls, 1);
    EXPECT_TRUE(log.Contains(Platform::Log::Level::Info, "Failed to initialize the social SDK"));
    // No consent setting may reach an SDK that failed to initialise.
    EXPECT_TRUE(sdk->advertiserId.empty());

    sdk->succeed = true;
    Resume();
    EXPECT_EQ(sdk->initCalls, 2);
    EXPECT_EQ(sdk->advertiserId, std::vector<bool>{true});
    // Once initialised, a resume only refreshes the consent.
    Resume();
    EXPECT_EQ(sdk->initCalls, 2);
    EXPECT_EQ(sdk->advertiserId, (std::vector<bool>{true, true}));
}

TEST_F(SocialSdkManagerTest, TheGameStandsStillWhileTheSdkCoversIt) {
    sdk->succeed = true;
    SocialSdkManager::Instance()->Warmup();
    // Calling an empty function would throw, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(sdk->hide);
    // The argument tells whether the game is shown: false stops time, true restores it.
    sdk->hide(false);
    host.StepFrame();
    EXPECT_EQ(host.GetEngine().Now().timeScale, 0.0);
    sdk->hide(true);
    host.StepFrame();
    EXPECT_EQ(host.GetEngine().Now().timeScale, 1.0);
}

}  // namespace

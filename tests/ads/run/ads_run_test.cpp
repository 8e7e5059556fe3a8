// The ads brought up as the game's start-up does, over the local test ad network, in the headless
// host: an interstitial and a rewarded video are loaded, shown above the game, closed by the
// player's press on the close button, and the reward arrives; the paid impressions reach the
// event log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ads.h"
#include "ads/ads_helper.h"
#include "framework/storage/statistics_storage.h"
#include "framework/util/timing.h"
#include "game/data/constants.h"
#include "rules/toolkit.h"
#include "platform/host/headless_host.h"
#include "support/pause_probe.h"
#include "platform/store/preferences.h"
#include "platform/sdk/ad_local_network.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/local_analytics_sdk.h"
#include "platform/sdk/local_attribution_sdk.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "services/analytics/attribution_manager.h"
#include "services/remoteconfig/defaults_remote_config.h"
#include "services/remoteconfig/remote_config.h"
#include "support/temporary_folder.h"

namespace {

using Platform::Sdk::LocalAdNetwork;
using Tandrel::Advertise::Ads;
using Tandrel::Advertise::Reward;
using Vantle::Appendix::AdsHelper;
using Vantle::Appendix::Constants;
using Journal = std::vector<std::string>;

using TestSupport::PauseProbe;

class AdsRunTest : public ::testing::Test {
protected:
    AdsRunTest() {
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        Vantle::Appendix::Toolkit::SetUnixClock(+[] { return Korvane::Core::Utilities::Timing::CurrentUnixTimestamp(); });
        Korvane::Services::RemoteConfig::SetDefaultsRemoteConfig(Vantle::Appendix::DefaultsRemoteConfig());
        Platform::Sdk::EventLog::Install(std::make_unique<Platform::Sdk::EventLog>(folder / "events.jsonl"));
        Platform::Sdk::AnalyticsSdk::Install(std::make_unique<Platform::Sdk::LocalAnalyticsSdk>());
        Platform::Sdk::AttributionSdk::Install(std::make_unique<Platform::Sdk::LocalAttributionSdk>());
        auto local = std::make_unique<LocalAdNetwork>();
        // Ownership moves to Install on the next line; this pointer stays for finding the ad on
        // screen and asking what is ready.
        network = local.get();
        Platform::Sdk::AdMediationSdk::Install(std::move(local));
        Platform::UI::Screen::SetSize(540, 960);
        BuildGameScreen();
    }
    ~AdsRunTest() override {
        Vantle::Appendix::Toolkit::SetUnixClock(nullptr);
        // Done before the folder member is destroyed, as the log's file lies in that folder.
        Platform::Sdk::EventLog::Install(nullptr);
    }

    void BuildGameScreen() {
        Platform::GameObject& canvas = Platform::UI::CreateCanvas("GameCanvas");
        // The probe sits on the game's canvas and writes to journal, which is how the test sees
        // that an ad pauses and resumes the game.
        canvas.AddComponent<PauseProbe>(journal);
        Platform::GameObject& background = Platform::UI::CreateUIObject("Background", canvas);
        auto& rect = Platform::UI::RectOf(background);
        // Anchors at opposite corners with zero offsets stretch the background over the whole
        // canvas, so even a pixel near the edge is yellow unless an ad covers it.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        background.AddComponent<Platform::UI::Image>()->SetColor({0.95f, 0.75f, 0.2f});
    }

    // Presses and releases the close button of the ad on screen, as the player does.
    void PressClose() {
        // A failed ASSERT leaves only this helper, and the test body goes on.
        Platform::Sdk::AdFullscreenLayer* layer = network->ShownLayer();
        ASSERT_NE(layer, nullptr);
        Platform::GameObject* close = layer->GetGameObject().FindChild("CloseButton");
        ASSERT_TRUE(close != nullptr && close->ActiveInHierarchy());
        // Corners 0 and 2 lie on a diagonal, so their average is the centre: (480, 900) and (520,
        // 940) give (500, 920).
        const auto corners = Platform::UI::RectOf(*close).GetWorldCorners();
        const Platform::Vector2 center{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        display->PointerDown(center);
        // One frame runs after the press and another after the release, so the two are handled
        // apart.
        host.StepFrame();
        display->PointerUp(center);
        host.StepFrame();
    }

    // In the order they were written, so the parameters keep theirs.
    static std::vector<nlohmann::ordered_json> AnalyticsEvents(const std::filesystem::path& file, std::string_view name) {
        std::vector<nlohmann::ordered_json> events;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            // The false turns off exceptions: a line that does not parse comes back discarded and
            // is skipped. A line that does parse has to be an object, since value() throws on
            // other kinds.
            const auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
            if (!parsed.is_discarded() && parsed.value("name", "") == name) events.push_back(parsed);
        }
        return events;
    }

    // Member order matters: the display is made from the host's engine, so it is declared after
    // host and destroyed before it, and folder, declared first, outlives them both.
    TestSupport::TemporaryFolder folder;
    Platform::HeadlessHost host;
    std::unique_ptr<Platform::UI::Display> display = Platform::UI::Display::CreateOffscreen(host.GetEngine());
    LocalAdNetwork* network = nullptr;
    Journal journal;
};

TEST_F(AdsRunTest, StartsShowsAnInterstitialAndARewardedVideoAndPaysTheReward) {
    ASSERT_NE(display, nullptr);
    Platform::Sdk::AnalyticsSdk::Shared().CheckAndFixDependenciesAsync(nullptr);
    Ombrel::Quorvi::Services::AttributionManager::Startup("", "");

    std::vector<bool> started;
    AdsHelper::InitializeAds([&](bool initialized) { started.push_back(initialized); });
    // Start-up and loading need frames to pass, so the host runs until the condition holds; the
    // 120 bounds the wait.
    ASSERT_TRUE(host.RunUntil([&] { return !started.empty(); }, 120));
    EXPECT_EQ(started, std::vector<bool>{true});
    ASSERT_TRUE(host.RunUntil([&] { return AdsHelper::CanShowRewardedVideo(Constants::MediationRVFreeCoinsID); }, 120));
    // The interstitial is requested before the rewarded video and is expected to be loaded by now.
    // Its revenue of 0.004 per impression makes an eCPM of 4.
    EXPECT_NEAR(AdsHelper::LastInterstitialEcpm(), 4.0f, 1e-4f);

    Journal events;
    auto& ads = Ads::Instance();
    // The handlers all write to one list, so the order between them is checked too, including that
    // the reward comes before the close.
    ads.OnInterstitialAdOpening.Subscribe([&] { events.push_back("interstitial:opening"); });
    ads.OnInterstitialAdClosed.Subscribe([&] { events.push_back("interstitial:closed"); });
    ads.OnRewardedAdOpening.Subscribe([&] { events.push_back("rewarded:opening"); });
    ads.OnRewardedAdUserRewarded.Subscribe([&](const Reward& reward) {
        events.push_back("rewarded:" + reward.Type() + ":" + std::to_string(static_cast<int>(reward.Amount())));
    });
    ads.OnRewardedAdClosed.Subscribe([&] { events.push_back("rewarded:closed"); });

    // The end of the 4th level: the default rules allow the first interstitial.
    Korvane::Core::Storage::StatisticsStorage::Instance()->SetInt(
        Korvane::Core::Storage::StatisticsStorageKey::CountGame, 4);
    // Not forced, so the rule itself decides: 4 is at least 3 and a multiple of 2. This test sets
    // no promotion, which leaves the interstitial.
    EXPECT_TRUE(AdsHelper::ShowInterstitialOrCrosspromoIfNeeded(false));
    // PressClose needs an active close button, so the clock moves on first: 5.1 s here, and 7 +
    // 8.1 = 15.1 s for the rewarded video.
    host.Advance(5.1);
    // create_directories answers false when the folder is already there, so a second run relies on
    // is_directory.
    ASSERT_TRUE(std::filesystem::create_directories("screenshots") || std::filesystem::is_directory("screenshots"));
    EXPECT_TRUE(display->SaveScreenshot("screenshots/ad-layer.png"));
    const Platform::Picture shot = display->Capture();
    const Platform::Pixel corner = shot.At(5, 5);
    EXPECT_LT(corner.r, 40);  // the ad's backdrop, not the game's yellow
    PressClose();
    // The close is handled in the last frame of PressClose and no frame runs after it, so both
    // times are equal.
    EXPECT_DOUBLE_EQ(AdsHelper::LastSeenAdTimestamp(), Vantle::Appendix::Toolkit::CurrentUnixTimestamp());
    // Auto-cached: the next interstitial loads by itself.
    ASSERT_TRUE(host.RunUntil([&] { return network->IsInterstitialReady(std::string(Constants::MediationInterstitialID)); }, 120));

    EXPECT_TRUE(AdsHelper::CanShowRewardedVideo(Constants::MediationRVFreeCoinsID));
    AdsHelper::ShowRewardedVideo(Constants::MediationRVFreeCoinsID);
    host.Advance(7);
    EXPECT_TRUE(display->SaveScreenshot("screenshots/ad-layer-rewarded.png"));
    host.Advance(8.1);
    PressClose();
    ASSERT_TRUE(host.RunUntil([&] { return AdsHelper::CanShowRewardedVideo(Constants::MediationRVFreeCoinsID); }, 120));

    EXPECT_EQ(events, (Journal{"interstitial:opening", "interstitial:closed", "rewarded:opening", "rewarded:Coins:15",
                               "rewarded:closed"}));
    // One pause and one resume for each ad; an ad that left the game paused would change this
    // list.
    EXPECT_EQ(journal, (Journal{"app:paused", "app:resumed", "app:paused", "app:resumed"}));

    const auto impressions = AnalyticsEvents(folder / "events.jsonl", "ad_impression");
    ASSERT_EQ(impressions.size(), 2u);
    // Compared as text, so the order of the parameters counts as well. The value is the revenue of
    // one impression, not the eCPM.
    EXPECT_EQ(impressions[0]["parameters"].dump(),
              R"({"ad_platform":"Local Ad Mediation","ad_source":"Local Test Network","ad_unit_name":")" +
                  std::string(Constants::MediationInterstitialID) +
                  R"(","ad_format":"INTER","value":0.004,"currency":"USD"})");
    EXPECT_EQ(impressions[1]["parameters"]["ad_format"], "REWARDED");
}

}  // namespace

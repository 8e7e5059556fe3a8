/*
 * Tests the local ad network through the sequence of events a game would hear. Each callback and
 * each pause or resume of the app appends a short text to one journal, and a test compares that
 * journal as a whole, which checks order, count and content together. Time is simulated by
 * advancing the headless host, so the delays for starting, loading and closing are tested just
 * before and just after they end. An ad has to be loaded before it is shown, and the network
 * initialised before it loads; later tests add an offscreen display to send real presses and keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/host/headless_host.h"
#include "support/pause_probe.h"
#include "platform/sdk/ad_local_network.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display.h"
#include "platform/ui/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace {

using Platform::Sdk::AdErrorInfo;
using Platform::Sdk::AdInfo;
using Platform::Sdk::AdReward;
using Platform::Sdk::LocalAdNetwork;
using Platform::Sdk::LocalAdNetworkSettings;
using Journal = std::vector<std::string>;

const std::string Inter = "fed13053cf7011ae";
const std::string Rewarded = "7e195acf7d5a192a";

using TestSupport::PauseProbe;

// The host is declared before the network, so it is created first and destroyed last; the
// network's delays run while the host advances.
class LocalAdNetworkTest : public ::testing::Test {
protected:
    LocalAdNetworkTest() {
        Platform::UI::Screen::SetSize(540, 960);
        // The probe notes the app's pauses and resumes in the same journal as the ad callbacks, so
        // their order relative to each other can be checked.
        Platform::GameObject::Create("Game")->AddComponent<PauseProbe>(journal);
        // Without a key InitializeSdk does not start the network, and the tests built on this
        // fixture would get no ads.
        network.SetSdkKey("development-key");
        Listen(network.Callbacks().Interstitial, "inter");
        Listen(network.Callbacks().Rewarded, "rewarded");
        network.Callbacks().OnSdkInitialized.Subscribe(
            [this](const Platform::Sdk::AdSdkConfiguration& c) { journal.push_back("initialized:" + c.countryCode); });
    }

    // Subscribes to every event of one format and writes it down under the given name. Loaded and
    // paid ads are kept as well, for checks on fields that the journal leaves out. The name is
    // captured by copy, because the callbacks run long after the argument is gone.
    void Listen(Platform::Sdk::AdFormatCallbacks& format, const std::string& name) {
        format.OnAdLoaded.Subscribe([this, name](const std::string& unit, const AdInfo& ad) {
            journal.push_back(name + ":loaded:" + unit);
            loaded.push_back(ad);
        });
        format.OnAdLoadFailed.Subscribe([this, name](const std::string& unit, const AdErrorInfo& error) {
            journal.push_back(name + ":loadFailed:" + unit + ":" + std::to_string(error.code));
        });
        format.OnAdDisplayFailed.Subscribe([this, name](const std::string&, const AdErrorInfo& error, const AdInfo&) {
            journal.push_back(name + ":displayFailed:" + std::to_string(error.code));
        });
        format.OnAdDisplayed.Subscribe([this, name](const std::string&, const AdInfo& ad) {
            journal.push_back(name + ":displayed:" + ad.placement);
        });
        format.OnAdRevenuePaid.Subscribe([this, name](const std::string&, const AdInfo& ad) {
            journal.push_back(name + ":revenuePaid");
            paid.push_back(ad);
        });
        format.OnAdReceivedReward.Subscribe([this, name](const std::string&, const AdReward& reward, const AdInfo&) {
            journal.push_back(name + ":reward:" + reward.label + ":" + std::to_string(reward.amount));
        });
        format.OnAdHidden.Subscribe([this, name](const std::string&, const AdInfo&) { journal.push_back(name + ":hidden"); });
    }

    // Waits exactly the configured delay, then empties the journal so that a test's expectations
    // need not begin with "initialized:US".
    void Initialize() {
        network.InitializeSdk({});
        host.Advance(network.Settings().initializationSeconds);
        journal.clear();
    }

    // Loads one ad of the kind and waits out the latency.
    void LoadReady(bool interstitial) {
        // Whether an ad is ready afterwards depends on the fill rate in force; with a rate of 0
        // this produces a failed load instead.
        interstitial ? network.LoadInterstitial(Inter) : network.LoadRewardedAd(Rewarded);
        host.Advance(network.Settings().loadLatencySeconds);
    }

    Platform::HeadlessHost host;
    LocalAdNetwork network;
    Journal journal;
    std::vector<AdInfo> loaded;
    std::vector<AdInfo> paid;
};

TEST_F(LocalAdNetworkTest, InitializesAfterItsDelayOnce) {
    network.InitializeSdk({});
    network.InitializeSdk({});
    // 0.49 s is still too early and 0.51 s in all is enough, which brackets a default delay of
    // half a second.
    host.Advance(0.49);
    EXPECT_FALSE(network.IsInitialized());
    EXPECT_EQ(network.CountryCode(), "");
    host.Advance(0.02);
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_EQ(network.CountryCode(), "US");
    // Time enough for the second InitializeSdk to report as well, if it had started a run of its
    // own.
    host.Advance(5);
    EXPECT_EQ(journal, Journal{"initialized:US"});
}

TEST_F(LocalAdNetworkTest, WithoutAKeyItNeverStartsAndSaysSo) {
    LocalAdNetwork keyless;
    keyless.SetSdkKey("");
    Platform::Log::Capture log;
    keyless.InitializeSdk({});
    // Far longer than the usual half second, so a merely late start would be noticed.
    host.Advance(10);
    EXPECT_FALSE(keyless.IsInitialized());
    EXPECT_TRUE(log.Contains(Platform::Log::Level::Error, "[Ad mediation] No SDK key is set: the SDK does not start"));
}

TEST_F(LocalAdNetworkTest, NeverLogsItsKey) {
    // The capture opens before the key is set, so messages from SetSdkKey, the start and the
    // debugger are all searched.
    Platform::Log::Capture log;
    LocalAdNetwork keyed;
    keyed.SetSdkKey("secret-key-0123");
    keyed.InitializeSdk({});
    host.Advance(1);
    keyed.ShowMediationDebugger();
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("secret-key-0123"), std::string::npos);
    EXPECT_EQ(keyed.Flags().mediationDebuggerOpenings, 1);
}

TEST_F(LocalAdNetworkTest, FillsAfterTheLatencyWithTheConfiguredRevenue) {
    Initialize();
    network.Settings().revenue = 0.012;
    network.LoadInterstitial(Inter);
    network.LoadInterstitial(Inter);  // one request at a time per ad unit
    // The same bracket for loading: 0.99 s is too early and 1.01 s is past the latency of one
    // second.
    host.Advance(0.99);
    EXPECT_FALSE(network.IsInterstitialReady(Inter));
    host.Advance(0.02);
    EXPECT_TRUE(network.IsInterstitialReady(Inter));
    // Readiness belongs to a format: the unit loaded as an interstitial does not count as a
    // rewarded ad.
    EXPECT_FALSE(network.IsRewardedAdReady(Inter));
    EXPECT_EQ(journal, Journal{"inter:loaded:" + Inter});
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].adUnitIdentifier, Inter);
    EXPECT_EQ(loaded[0].adFormat, "INTER");
    EXPECT_EQ(loaded[0].networkName, "Local Test Network");
    EXPECT_DOUBLE_EQ(loaded[0].revenue, 0.012);
    // A loaded ad has no placement yet; it is given when the ad is shown.
    EXPECT_EQ(loaded[0].placement, "");
}

TEST_F(LocalAdNetworkTest, UnfilledAndEarlyLoadsFailWithTheirCodes) {
    network.LoadRewardedAd(Rewarded);  // before the SDK has started
    // The failure of a load made too early is delivered with a frame, here before the SDK starts.
    host.StepFrame();
    // Even without a delay the start waits for a frame, which the step below provides.
    network.Settings().initializationSeconds = 0;
    network.InitializeSdk({});
    host.StepFrame();
    network.Settings().fillRate = 0;
    LoadReady(true);
    network.Settings().noFillErrorCode = -1000;
    LoadReady(false);
    // Three codes from three causes: -1 for a load before the start, 204 as the preset answer when
    // nothing fills, and -1000 once the setting has been changed.
    EXPECT_EQ(journal, (Journal{"rewarded:loadFailed:" + Rewarded + ":-1", "initialized:US",
                                "inter:loadFailed:" + Inter + ":204", "rewarded:loadFailed:" + Rewarded + ":-1000"}));
}

TEST_F(LocalAdNetworkTest, AFillRateFillsThatShareOfLoads) {
    Initialize();
    network.Settings().fillRate = 0.5;
    network.Settings().loadLatencySeconds = 0;
    int filled = 0;
    for (int i = 0; i < 400; ++i) {
        network.LoadInterstitial(Inter);
        host.StepFrame();
        if (network.IsInterstitialReady(Inter)) {
            ++filled;
            // The filled ad is used up and closed, so the next round can load again and its
            // readiness is not left over from this one.
            network.ShowInterstitial(Inter, "", "");
            network.CloseShownAd();
        }
    }
    // With a rate of 0.5 the mean is 200 of 400 and the standard deviation 10 (the root of 400 x
    // 0.5 x 0.5), so the bounds lie five deviations away and chance alone hardly breaks them.
    EXPECT_GT(filled, 150);
    EXPECT_LT(filled, 250);
}

TEST_F(LocalAdNetworkTest, AnInterstitialCoversTheGamePausedUntilThePlayerCloses) {
    Initialize();
    LoadReady(true);
    journal.clear();
    network.ShowInterstitial(Inter, "end_of_level", "");
    // Showing uses up the loaded ad at once.
    EXPECT_FALSE(network.IsInterstitialReady(Inter));
    // All three happen inside the show call, without a frame in between, and the game is paused
    // before it hears that the ad is displayed.
    EXPECT_EQ(journal, (Journal{"app:paused", "inter:displayed:end_of_level", "inter:revenuePaid"}));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].placement, "end_of_level");

    Platform::Sdk::AdFullscreenLayer* layer = network.ShownLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetGameObject().GetComponent<Platform::UI::Canvas>()->SortingOrder(),
              Platform::Sdk::AdFullscreenLayer::SortingOrder);
    // Every press lands on the ad, none on the game below.
    Platform::GameObject* hit = Platform::UI::EventSystem::Raycast({100, 100});
    // The ray may hit a child of the ad, so the loop below climbs to the topmost parent before
    // comparing.
    ASSERT_NE(hit, nullptr);
    while (hit->Parent() != nullptr) hit = hit->Parent();
    EXPECT_EQ(hit, &layer->GetGameObject());

    // The countdown lasts five seconds: after 4.9 a tenth is left, and after 5.1 the ad may be
    // closed.
    host.Advance(4.9);
    EXPECT_FALSE(layer->IsClosable());
    EXPECT_NEAR(layer->SecondsLeft(), 0.1, 1e-6);
    host.Advance(0.2);
    EXPECT_TRUE(layer->IsClosable());

    journal.clear();
    EXPECT_TRUE(network.CloseShownAd());
    // A second close finds no open ad and says so, which keeps "hidden" from being reported twice.
    EXPECT_FALSE(network.CloseShownAd());
    // The layer is looked for again after a frame has passed since the close.
    host.StepFrame();
    EXPECT_EQ(network.ShownLayer(), nullptr);
    EXPECT_EQ(journal, (Journal{"app:resumed", "inter:hidden"}));
}

TEST_F(LocalAdNetworkTest, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
    Initialize();
    LoadReady(false);
    network.ShowRewardedAd(Rewarded, "", "");
    // A rewarded ad has to run for 15 seconds. At 14.9 it can be closed already, but the reward is
    // not earned.
    host.Advance(14.9);
    EXPECT_TRUE(network.CloseShownAd());  // closed early: no reward

    LoadReady(false);
    network.ShowRewardedAd(Rewarded, "", "");
    host.Advance(15.1);
    host.Advance(30);  // the reward comes once
    EXPECT_TRUE(network.CloseShownAd());
    // Both rounds report revenue, since that is tied to showing the ad; "reward:Coins:15" appears
    // in the second round alone, once, and before the ad is closed.
    EXPECT_EQ(journal, (Journal{"rewarded:loaded:" + Rewarded, "app:paused", "rewarded:displayed:",
                                "rewarded:revenuePaid", "app:resumed", "rewarded:hidden", "rewarded:loaded:" + Rewarded,
                                "app:paused", "rewarded:displayed:", "rewarded:revenuePaid", "rewarded:reward:Coins:15",
                                "app:resumed", "rewarded:hidden"}));
}

TEST_F(LocalAdNetworkTest, ShowsWithNothingReadyOrOverAnotherAdFail) {
    Initialize();
    network.ShowInterstitial(Inter, "", "");
    LoadReady(true);
    LoadReady(false);
    // Clears the earlier failure and the two loads, so the journal below covers just the two shows
    // that follow.
    journal.clear();
    network.ShowRewardedAd(Rewarded, "", "");
    // The rewarded ad is still on screen, so this fails with -23, and the loaded interstitial is
    // not used up by the attempt.
    network.ShowInterstitial(Inter, "", "");
    EXPECT_TRUE(network.IsInterstitialReady(Inter));  // still there for later
    EXPECT_EQ(journal, (Journal{"app:paused", "rewarded:displayed:", "rewarded:revenuePaid", "inter:displayFailed:-23"}));
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(LocalAdNetworkTest, ANextAdMayLoadWhileOneIsOnScreen) {
    Initialize();
    LoadReady(false);
    network.ShowRewardedAd(Rewarded, "", "");
    // The first ad was used up when it was shown, so its unit is free to load again although the
    // ad is still open.
    LoadReady(false);
    EXPECT_TRUE(network.IsRewardedAdReady(Rewarded));
    // Different creative identifiers prove that the second load brought a new ad and did not
    // report the first again.
    EXPECT_NE(loaded.at(0).creativeIdentifier, loaded.at(1).creativeIdentifier);
}

TEST_F(LocalAdNetworkTest, TheCloseButtonAppearsWithTheEndOfTheCountdownAndCloses) {
    // The pointer events below are sent through a display; an offscreen one needs no window.
    auto display = Platform::UI::Display::CreateOffscreen(host.GetEngine());
    ASSERT_NE(display, nullptr);
    Initialize();
    LoadReady(true);
    network.ShowInterstitial(Inter, "", "");
    Platform::GameObject* close = network.ShownLayer()->GetGameObject().FindChild("CloseButton");
    ASSERT_NE(close, nullptr);
    // The button exists from the start but is inactive during the countdown, so there is nothing
    // to press yet.
    EXPECT_FALSE(close->ActiveSelf());
    host.Advance(5.1);
    ASSERT_TRUE(close->ActiveSelf());

    const auto corners = Platform::UI::RectOf(*close).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button
    // wherever the layout puts it.
    const Platform::Vector2 center{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    journal.clear();
    display->PointerDown(center);
    // Press and release fall in separate frames, like a real tap, and it is the button rather than
    // a direct call that closes the ad.
    host.StepFrame();
    display->PointerUp(center);
    host.StepFrame();
    EXPECT_EQ(journal, (Journal{"app:resumed", "inter:hidden"}));
    EXPECT_EQ(network.ShownLayer(), nullptr);
}

TEST_F(LocalAdNetworkTest, TheBackKeyClosesAClosableAdAndNeverReachesTheGameBeneath) {
    auto display = Platform::UI::Display::CreateOffscreen(host.GetEngine());
    ASSERT_NE(display, nullptr);
    std::vector<Platform::UI::Input::KeyCode> heardByTheGame;
    // Stands in for the game: it listens from before the ad is shown and must hear no key while
    // the ad is up.
    const auto listening = Platform::UI::Input::OnKeyPressed().Subscribe(
        [&](Platform::UI::Input::KeyCode key) { heardByTheGame.push_back(key); });
    Initialize();
    LoadReady(true);
    network.ShowInterstitial(Inter, "", "");
    journal.clear();

    // Sent during the countdown: the ad must swallow both the key and the typed text, yet stay
    // open.
    display->KeyPressed(Platform::UI::Input::KeyCode::Back);
    display->TextTyped(u"a");
    host.StepFrame();
    EXPECT_FALSE(Platform::UI::Input::BackKeyPressed());
    EXPECT_EQ(Platform::UI::Input::TextTyped(), u"");
    EXPECT_NE(network.ShownLayer(), nullptr) << "no closing before the close button shows";
    EXPECT_TRUE(journal.empty());

    host.Advance(5.1);
    display->KeyPressed(Platform::UI::Input::KeyCode::Back);
    host.StepFrame();
    // The press that closes the ad is used up by it; otherwise the game would go back one step in
    // the same frame.
    EXPECT_FALSE(Platform::UI::Input::BackKeyPressed());
    EXPECT_EQ(journal, (Journal{"app:resumed", "inter:hidden"}));
    EXPECT_EQ(network.ShownLayer(), nullptr);
    EXPECT_TRUE(heardByTheGame.empty());

    // A frame passes after the close before the key is pressed again, and this time the press must
    // get through to the game.
    host.StepFrame();
    display->KeyPressed(Platform::UI::Input::KeyCode::Back);
    host.StepFrame();
    EXPECT_TRUE(Platform::UI::Input::BackKeyPressed()) << "with the ad gone the game hears the key again";
    // The signal outlives this test, while the listener refers to a local list, so it must be
    // removed before that list goes.
    Platform::UI::Input::OnKeyPressed().Unsubscribe(listening);
}

}  // namespace

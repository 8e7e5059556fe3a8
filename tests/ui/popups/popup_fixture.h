// A headless engine with a phone-sized canvas and an off-screen display for taps, English
// strings, sound recorded only, haptics on and forgotten, and an ads facade over an engine whose
// rewarded video the test makes ready or not and whose load results it raises.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_engine.h"
#include "ads/ads.h"
#include "framework/localisation/localizer.h"
#include "platform/media/audio.h"
#include "platform/base/text.h"
#include "platform/host/headless_host.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display.h"
#include "platform/ui/rect_transform.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace PopupTests {

class RewardedAdEngine final : public Tandrel::Advertise::IAdEngine {
public:
    void StartEngine(Tandrel::Advertise::Consent, const std::optional<Tandrel::Advertise::AdOptions>&,
                     std::function<void(bool)> onReady) override {
        onReady(true);
    }
    bool IsEngineAvailable(Tandrel::Advertise::PlacementType) const override { return true; }
    void RefreshConsent(Tandrel::Advertise::Consent) override {}
    Tandrel::Advertise::AdEvents& Events() override { return events; }
    void RequestInterstitial(const std::string&, bool, const std::vector<std::string>&) override {}
    void ShowInterstitial(const std::string&, const std::string&) override {}
    void ClearInterstitial(const std::string&) override {}
    void RequestRewardedAd(const std::string& id, bool, const std::vector<std::string>&) override { requests.push_back(id); }
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string&, const std::string&) override {}

    // The video arrives (or does not) and the engine says so.
    void Load() {
        rewardedReady = true;
        events.OnRewardedAdLoaded.Invoke();
    }
    void FailToLoad() { events.OnRewardedAdFailedToLoad.Invoke("No fill"); }

    Tandrel::Advertise::AdEvents events;
    bool rewardedReady = false;
    std::vector<std::string> requests;
};

class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
        Korvane::Core::Localization::Localizer::Shared().LoadLocale("en");
        Platform::Audio::UseRecordingOnly();
        Vantle::Appendix::SoundManager::Instance();
        Vantle::Appendix::SoundManager::SetSoundsActive(true);
        Vantle::Appendix::Haptics::SetHapticsEnabled(true);
        Vantle::Appendix::Haptics::SetRecording(true);
        Tandrel::Advertise::Ads::Instance().Initialize(ads, Tandrel::Advertise::Consent::Unknown, std::nullopt, [](bool) {});
        host.StepFrame();
        ClearFeedback();
    }
    ~PopupTest() override { Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory()); }

    static void ClearFeedback() {
        Platform::Audio::ClearPlayed();
        Vantle::Appendix::Haptics::ClearPlayed();
    }

    static Platform::Vector2 CentreOf(Platform::GameObject& object) {
        Platform::UI::RectTransform& rect = Platform::UI::RectOf(object);
        return rect.LocalToScreen(rect.GetRect().Center());
    }
    // A finger's tap on the screen point, each gesture handed over in its own frame.
    void TapAt(Platform::Vector2 at) {
        display->PointerDown(at);
        host.StepFrame();
        display->PointerUp(at);
        host.StepFrame();
    }
    void Tap(Platform::GameObject& object) { TapAt(CentreOf(object)); }
    // Taps the named descendant of `root` (a path of child names).
    void Tap(Platform::GameObject& root, std::string_view path) {
        Platform::GameObject* child = root.FindChild(path);
        ASSERT_NE(child, nullptr) << path;
        ASSERT_TRUE(child->ActiveInHierarchy()) << path;
        Tap(*child);
    }

    static std::string Utf8(const std::u16string& text) { return Platform::Text::ToUtf8(text); }
    static std::string English(std::string_view key) {
        return Utf8(Korvane::Core::Localization::Localizer::String(key));
    }

    Platform::HeadlessHost host;
    std::unique_ptr<Platform::UI::Display> display = Platform::UI::Display::CreateOffscreen(host.GetEngine(), 540, 960, 1);
    Platform::GameObject& canvas = Platform::UI::CreateCanvas();
    std::shared_ptr<RewardedAdEngine> ads = std::make_shared<RewardedAdEngine>();
};

}  // namespace PopupTests

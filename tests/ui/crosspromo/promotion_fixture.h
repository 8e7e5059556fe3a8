// The cross-promotion service over a catalogue on a loopback server, with a phone-sized canvas,
// an off-screen display for taps, English strings and recorded sound and haptics. Apps carry
// names, descriptions and calls to action; their icons are real pictures unless asked otherwise.
#pragma once

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "crosspromo/service/service_fixture.h"
#include "framework/localisation/localizer.h"
#include "rules/toolkit.h"
#include "platform/media/audio.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "platform/render/render_picture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/utc_clock.h"
#include "services/remoteconfig/remote_config.h"
#include "support/media_bytes.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace PromotionTests {

// The id is the root of everything served for an app: "a" gives the bundle com.vantle.a, the name
// "App a" and the icon /media/icon_a.png. It goes into JSON and URLs unescaped, so it must be
// plain letters or digits.
struct PromotedApp {
    std::string id;
    bool pictureIcon = true;  // a readable PNG, else bytes that open as one and are no picture
    bool video = false;
};

// The display and the canvas are member initialisers, so both exist before the constructor body
// steps its first frame. The localizer, remote configuration, audio and clock are shared beyond
// one test, which is why the destructor resets the clock and the configuration.
class PromotionTest : public CrosspromoTests::ServiceTest {
protected:
    PromotionTest() {
        Korvane::Core::Localization::Localizer::Shared().LoadLocale("en");
        Korvane::Services::RemoteConfig::SetDefaultsRemoteConfig({{"crosspromo_enable", true}});
        Platform::Audio::UseRecordingOnly();
        Vantle::Appendix::SoundManager::Instance();
        Vantle::Appendix::SoundManager::SetSoundsActive(true);
        Vantle::Appendix::Haptics::SetHapticsEnabled(true);
        host.StepFrame();
        // Drops what was played during the set-up, so a test can compare the whole list with its
        // own sounds.
        Platform::Audio::ClearPlayed();
        // Ties the toolkit's time to UtcClock, so a test that sets UtcClock also decides the
        // timestamps the game records.
        Vantle::Appendix::Toolkit::SetUnixClock(&Platform::UtcClock::Now);
    }
    ~PromotionTest() override {
        Vantle::Appendix::Toolkit::SetUnixClock(nullptr);
        Korvane::Services::RemoteConfig::SetDefaultsRemoteConfig({});
    }

    // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string,
    // not an error.
    static std::string FileBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The picture can be saved to a file, so it is written to the test folder and read back. The
    // file is overwritten on the next call; the returned copy is not affected.
    std::string PngBytes() {
        const std::filesystem::path file = folder.Path() / "icon.png";
        Platform::Picture(16, 16, {200, 40, 40, 255}).SavePng(file);
        return FileBytes(file);
    }

    std::string PromoJson(const PromotedApp& app) const {
        // Carries its own quotes, because the template leaves the video unquoted so that it can
        // also be a bare null.
        const std::string video = app.video ? "\"" + server.Url("/media/video_" + app.id + ".mp4") + "\"" : "null";
        // Doubled braces are how fmt writes a literal brace, so "{{" opens the JSON object while
        // "{0}" stands for the id throughout.
        return fmt::format(R"({{"id": "{0}", "bundle": "com.vantle.{0}", "click_tracker": "https://store.example/{0}",
            "impression_tracker": "{1}", "name": "App {0}", "description": "About {0}", "cta_install": "Get {0}",
            "cta_play": "Play {0}", "icon": "{2}", "video": {3}}})",
                           app.id, server.Url("/impression/" + app.id), server.Url("/media/icon_" + app.id + ".png"), video);
    }

    // Serves the apps, a native placement `nativePlacement` paying `reward` coins and a video
    // placement "video", then starts the service.
    bool StartWithApps(const std::vector<PromotedApp>& apps, const std::string& nativePlacement, int reward = 0) {
        std::string promos;
        std::vector<std::string> ids;
        for (const PromotedApp& app : apps) {
            // The separator is added from the second app on, giving "{...}, {...}" for two apps
            // and no trailing comma.
            promos += (promos.empty() ? "" : ", ") + PromoJson(app);
            ids.push_back(app.id);
            // Icons and videos are put on the server before the service starts, so they are there
            // whenever it asks for them.
            Serve("/media/icon_" + app.id + ".png", app.pictureIcon ? PngBytes() : TestSupport::PngBytes("no picture"));
            if (app.video) {
                Serve("/media/video_" + app.id + ".mp4", FileBytes(*Platform::Resources::Find("test/two-colours.mp4")));
            }
        }
        // A reward above zero also marks the native placement as rewarded; the default of 0 makes
        // it an ordinary one. The video placement lists the same ids, including apps that have no
        // video.
        const std::string placements =
            Placement(nativePlacement, "native", reward > 0, ids, 0, reward) + ", " + Placement("video", "video", false, ids);
        return Start("{\"placements\": [" + placements + "], \"promos\": [" + promos + "]}");
    }

    // Selects native promotions and waits until their icons are cached.
    bool SelectNative(const std::string& placement, int slots) {
        bool cached = false;
        // Subscribed before the request, so a signal raised during the request is not missed.
        const auto subscription = service->OnCrosspromoNativeReady.Subscribe([&cached] { cached = true; });
        // A refused request ends the expression at once instead of waiting for a signal that is
        // not due.
        const bool selected = service->RequestNative(placement, slots, 0.0f) && PumpUntil([&cached] { return cached; });
        // The callback refers to a local variable, so it has to be removed before the function
        // returns.
        service->OnCrosspromoNativeReady.Unsubscribe(subscription);
        return selected;
    }

    // The centre is taken in the object's own coordinates and then converted, so pivot, anchors
    // and parents are accounted for.
    static Platform::Vector2 CentreOf(Platform::GameObject& object) {
        Platform::UI::RectTransform& rect = Platform::UI::RectOf(object);
        return rect.LocalToScreen(rect.GetRect().Center());
    }
    // Press and release get a frame each, so they are handled as two events. The centre is worked
    // out again for the release, so the object must survive the press.
    void Tap(Platform::GameObject& object) {
        display->PointerDown(CentreOf(object));
        host.StepFrame();
        display->PointerUp(CentreOf(object));
        host.StepFrame();
    }
    static std::string Utf8(const std::u16string& text) { return Platform::Text::ToUtf8(text); }

    std::unique_ptr<Platform::UI::Display> display = Platform::UI::Display::CreateOffscreen(host.GetEngine(), 540, 960, 1);
    Platform::GameObject& canvas = Platform::UI::CreateCanvas();
};

}  // namespace PromotionTests

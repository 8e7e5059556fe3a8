/*
 * Takes a selection from request to shown media, with icons and videos coming from the test
 * server. StartWith brings up the service with a native and a video placement over the same apps
 * and writes ready and error events into one list; a test then requests, pumps until Settled, and
 * checks the events, the status of the apps and the cache. Media that no test serves are answered
 * 404, which is how failures arise. The last tests cover the purge at the start and the remote
 * switch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "crosspromo/crosspromo_helper.h"
#include "crosspromo/service/service_fixture.h"
#include "services/remoteconfig/remote_config.h"
#include "support/media_bytes.h"

namespace {

using namespace CrosspromoTests;
using Platform::Log::Level;
using Strings = std::vector<std::string>;

class MediaResultsTest : public ServiceTest {
protected:
    // Both placements list the same ids in the given order, so the kind of request alone decides
    // which one a test uses. The events are subscribed after Start, which brings up the service
    // they belong to.
    bool StartWith(const std::vector<AppSpec>& apps) {
        Strings ids;
        for (const AppSpec& app : apps) ids.push_back(app.id);
        if (!Start(Catalogue(Placement("endgame", "native", false, ids) + ", " + Placement("video", "video", false, ids), apps))) {
            return false;
        }
        service->OnCrosspromoNativeReady.Subscribe([this] { events.push_back("native ready"); });
        service->OnCrosspromoVideoReady.Subscribe([this] { events.push_back("video ready"); });
        service->OnCrosspromoNativeError.Subscribe([this](const std::string& error) { events.push_back("native error: " + error); });
        service->OnCrosspromoVideoError.Subscribe([this](const std::string& error) { events.push_back("video error: " + error); });
        return true;
    }

    // A round ends either with a ready event or, when nothing could be loaded, with a warning and
    // no further event. An error event alone does not settle it, as other media may still be
    // loading; the check for an empty list guards back().
    bool Settled() const { return !events.empty() && (events.back().ends_with("ready") || log.Contains(Level::Warning, "All as failed, sorry")); }

    Strings events;
};

TEST_F(MediaResultsTest, TheSelectionIsReadyOnceEveryIconIsIn) {
    Serve("/media/icon_a.png", TestSupport::PngBytes("icon a"));
    Serve("/media/icon_b.png", TestSupport::PngBytes("icon b"));
    ASSERT_TRUE(StartWith({{"a"}, {"b"}}));
    ASSERT_TRUE(service->RequestNative("endgame", 2, 0.0f));
    EXPECT_TRUE(service->IsNativeReady()) << "selected counts as ready while the icons load";
    EXPECT_EQ(AppOf("a")->Status, CrosspromoAppStatus::Loading);
    EXPECT_EQ(AppOf("a")->CurrentPlacement, "endgame");
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    EXPECT_EQ(events, Strings{"native ready"});
    EXPECT_EQ(AppOf("a")->Status, CrosspromoAppStatus::Ready);
    EXPECT_EQ(AppOf("b")->LocalIconPath, "file://" + (Cache() / "icon_b.png").string());
    EXPECT_EQ(Ids(service->ShowNative(0.0f)), (Strings{"a", "b"}));
}

TEST_F(MediaResultsTest, AVideoIsCachedAndHandedOutWithItsLocation) {
    Serve("/media/video_b.mp4", TestSupport::Mp4Bytes("video b"));
    // The flags on b make it the app picked for the video placement; a stands first in the list
    // but is passed over.
    ASSERT_TRUE(StartWith({{"a"}, {"b", 0, true, true}}));
    ASSERT_TRUE(service->RequestVideo("video", 0.0f));
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    EXPECT_EQ(events, Strings{"video ready"});
    EXPECT_EQ(Ids(service->ShowVideo(0.0f)), Strings{"b"});
    EXPECT_EQ(AppOf("b")->LocalVideoPath, "file://" + (Cache() / "video_b.mp4").string());

    // The next start finds it in the cache and gives its plain path.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(service->RequestVideo("video", 0.0f));
    // Nothing is pumped between the request and this check: the cached video is reported during
    // the request itself.
    EXPECT_EQ(AppOf("b")->LocalVideoPath, (Cache() / "video_b.mp4").string());
    EXPECT_TRUE(service->IsVideoReady());
}

TEST_F(MediaResultsTest, FailedIconsAreClearedAndReported) {
    Serve("/media/icon_b.png", TestSupport::PngBytes("icon b"));
    ASSERT_TRUE(StartWith({{"a"}, {"b"}, {"c"}}));
    // Changed on the live app after the catalogue was read, so the loader meets an address without
    // a usable file name while the other two stay ordinary.
    AppOf("c")->IconURL = server.Url("/media/..");
    ASSERT_TRUE(service->RequestNative("endgame", 3, 0.0f));
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    // In list order: a is answered 404, b arrives, c's name is refused without a request.
    EXPECT_EQ(events, (Strings{"native error: HTTP/1.1 404 Not Found",
                               "native error: the media URL does not end in the file name of a PNG picture", "native ready"}));
    EXPECT_TRUE(log.Contains(Level::Warning, "Crosspromo error loading icon : HTTP/1.1 404 Not Found"));
    EXPECT_TRUE(log.Contains(Level::Info, "Clearing error : a"));
    EXPECT_TRUE(log.Contains(Level::Info, "Clearing error : c"));
    EXPECT_EQ(AppOf("a")->Status, CrosspromoAppStatus::None);
    // Apps whose icon failed drop out of the selection, so three were requested and one is shown.
    EXPECT_EQ(Ids(service->ShowNative(0.0f)), Strings{"b"});
    EXPECT_FALSE(std::filesystem::exists(Cache() / "icon_a.png"));
}

TEST_F(MediaResultsTest, WhenEveryIconFailsNothingIsReady) {
    ASSERT_TRUE(StartWith({{"a"}, {"b"}}));
    ASSERT_TRUE(service->RequestNative("endgame", 2, 0.0f));
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    // The extra frames give a late ready event the chance to appear; the exact list below would
    // then fail.
    PumpFrames();
    EXPECT_EQ(events, (Strings{"native error: HTTP/1.1 404 Not Found", "native error: HTTP/1.1 404 Not Found"}));
    EXPECT_FALSE(service->IsNativeReady());
    EXPECT_TRUE(service->ShowNative(0.0f).empty());
}

TEST_F(MediaResultsTest, TheStartPurgesMediaOfAppsThatLeftTheCatalogue) {
    for (const char* name : {"icon_a.png", "video_a.mp4", "icon_gone.png", "video_gone.mp4", "readme.txt"}) PutInCache(name);
    // Without a catalogue every cached file would look abandoned, so the purge must not run on
    // such a start, or one failed request would empty the cache.
    ASSERT_TRUE(StartService());  // no catalogue is served: nothing is known to be gone
    EXPECT_TRUE(std::filesystem::exists(Cache() / "icon_gone.png"));

    Serve(CatalogueFile, Catalogue("", {{"a", 0, true, true}}), "application/json");
    ASSERT_TRUE(Restart());
    // The text file stays although the catalogue does not know it, because the purge removes media
    // files alone.
    for (const char* name : {"icon_a.png", "video_a.mp4", "readme.txt"}) EXPECT_TRUE(std::filesystem::exists(Cache() / name)) << name;
    for (const char* name : {"icon_gone.png", "video_gone.mp4"}) EXPECT_FALSE(std::filesystem::exists(Cache() / name)) << name;
}

TEST_F(MediaResultsTest, TheGameUsesTheServiceOnlyWhenSwitchedOnRemotely) {
    using Korvane::Services::RemoteConfig;
    using Vantle::Appendix::CrosspromoHelper;
    PutInCache("icon_a.png");
    service = &Crosspromo::Instance();
    // The switch is on from the beginning, so the refusal that follows is due to the catalogue
    // alone.
    RemoteConfig::SetDefaultsRemoteConfig({{"crosspromo_enable", true}});
    EXPECT_FALSE(CrosspromoHelper::ServiceAvailable()) << "no catalogue yet";
    ASSERT_TRUE(StartWith({{"a"}}));
    EXPECT_TRUE(CrosspromoHelper::ServiceAvailable());
    EXPECT_FALSE(CrosspromoHelper::NativeAvailable());
    // Availability follows the selection: the same question was answered with false just before
    // this request.
    ASSERT_TRUE(service->RequestNative("endgame", 1, 0.0f));
    EXPECT_TRUE(CrosspromoHelper::NativeAvailable());
    EXPECT_FALSE(CrosspromoHelper::VideoAvailable());
    // The selection still exists, yet the switch outranks it: once off, neither the service nor
    // its native apps are offered to the game.
    RemoteConfig::SetDefaultsRemoteConfig({{"crosspromo_enable", false}});
    EXPECT_FALSE(CrosspromoHelper::ServiceAvailable());
    EXPECT_FALSE(CrosspromoHelper::NativeAvailable());
}

}  // namespace

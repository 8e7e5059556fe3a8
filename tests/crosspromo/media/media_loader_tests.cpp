/*
 * Exercises the loader that fetches icons and videos into a cache folder and tells the outcome
 * through four events. The fixture gathers these events into one ordered list, so a test can
 * script the server's answers, hand over a list of apps, pump until enough reports are in, and
 * compare them with the files on disk. Cached files and refused names are reported inside the call
 * itself, while downloads need pumping. Further cases cover replaced lists, content checks, size
 * caps and the purge.
 */
#include "crosspromo/media/crosspromo_media_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "crosspromo/crosspromo_fixture.h"
#include "crosspromo/media/media_file_name.h"
#include "crosspromo/media/media_kind.h"
#include "support/media_bytes.h"

namespace {

using Tandrel::Crosspromo::CrosspromoApp;
using Tandrel::Crosspromo::Internal::Media::CrosspromoMediaLoader;
using Tandrel::Crosspromo::Internal::Media::IsPlainFileName;
using TestSupport::Mp4Bytes;
using TestSupport::PngBytes;

// One event as plain values; text holds a file location for a cached medium and a message for an
// error. The defaulted comparison lets a test compare whole lists, order included.
struct Report {
    std::string kind;
    std::string appId;
    std::string text;
    bool operator==(const Report&) const = default;
};

void PrintTo(const Report& report, std::ostream* out) { *out << report.kind << "(" << report.appId << ", " << report.text << ")"; }

void WriteFile(const std::filesystem::path& file, const std::string& content) {
    // An ofstream does not create folders; without this step the write would fail silently and the
    // test would run without its file.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

class MediaLoaderTest : public CrosspromoTests::CrosspromoTest {
protected:
    MediaLoaderTest() {
        loader.OnIconCached.Subscribe([this](const std::string& id, const std::string& text) { reports.push_back({"icon", id, text}); });
        loader.OnVideoCached.Subscribe([this](const std::string& id, const std::string& text) { reports.push_back({"video", id, text}); });
        loader.OnIconLoadError.Subscribe(
            [this](const std::string& id, const std::string& text) { reports.push_back({"icon error", id, text}); });
        loader.OnVideoLoadError.Subscribe(
            [this](const std::string& id, const std::string& text) { reports.push_back({"video error", id, text}); });
    }

    std::shared_ptr<CrosspromoApp> App(const std::string& id, const std::string& icon, const std::string& video = {}) {
        auto app = std::make_shared<CrosspromoApp>();
        app->Id = id;
        app->IconURL = icon;
        app->VideoURL = video;
        return app;
    }

    // The loader is given folder/data and adds the last part itself, so this name has to follow
    // the one the loader uses.
    std::filesystem::path Cache() const { return folder / "data" / "CrosspromoCache"; }
    // Sorted because a directory iterator promises no order. Subfolders are listed too, and the
    // iterator throws if the cache folder does not exist.
    std::vector<std::string> CachedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Cache())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    CrosspromoMediaLoader loader{folder / "data"};
    std::vector<Report> reports;
};

// Nothing is pumped here: with the files on disk, the events arrive before CacheIcons and
// CacheVideos return, and the request count of 0 shows that the server was not asked.
TEST_F(MediaLoaderTest, CachedMediaAreReportedInTheSameStep) {
    WriteFile(Cache() / "icon_a.png", "png");
    WriteFile(Cache() / "video_a.mp4", "mp4");
    const auto app = App("a", server.Url("/media/icon_a.png"), server.Url("/media/video_a.mp4"));
    EXPECT_TRUE(loader.IsIconReady(*app));
    EXPECT_EQ(loader.GetCachedIcon(*app), "file://" + (Cache() / "icon_a.png").string());
    EXPECT_EQ(loader.GetCachedVideo(*app), "file://" + (Cache() / "video_a.mp4").string());

    loader.CacheIcons({app});
    loader.CacheVideos({app});
    EXPECT_EQ(reports, (std::vector<Report>{{"icon", "a", "file://" + (Cache() / "icon_a.png").string()},
                                            {"video", "a", (Cache() / "video_a.mp4").string()}}));
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(MediaLoaderTest, MissingMediaAreDownloadedOneAtATime) {
    Serve("/media/icon_a.png", PngBytes("first icon"));
    Serve("/media/icon_b.png", PngBytes("second icon"));
    loader.CacheIcons({App("a", server.Url("/media/icon_a.png")), App("b", server.Url("/media/icon_b.png"))});
    ASSERT_TRUE(PumpUntil([&] { return reports.size() == 2; }));
    EXPECT_EQ(reports, (std::vector<Report>{{"icon", "a", "file://" + (Cache() / "icon_a.png").string()},
                                            {"icon", "b", "file://" + (Cache() / "icon_b.png").string()}}));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/media/icon_a.png");
    EXPECT_EQ(CachedNames(), (std::vector<std::string>{"icon_a.png", "icon_b.png"}));

    reports.clear();
    // With the cache switched off, the copy on disk does not count: the report comes after pumping
    // instead of at once, and the server's count goes from 2 to 3.
    loader._useCache = false;
    loader.CacheIcons({App("a", server.Url("/media/icon_a.png"))});
    EXPECT_TRUE(reports.empty()) << "without the cache the file is fetched again";
    ASSERT_TRUE(PumpUntil([&] { return reports.size() == 1; }));
    EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(MediaLoaderTest, AFailedDownloadLeavesNoFileAndIsReportedOnce) {
    TestSupport::ScriptedResponse notFound;
    notFound.status = 404;
    notFound.body = "gone";
    server.Respond("GET", "/media/video_a.mp4", notFound);
    Serve("/media/video_b.mp4", Mp4Bytes("video b"));
    loader.CacheVideos({App("a", "", server.Url("/media/video_a.mp4")), App("b", "", server.Url("/media/video_b.mp4"))});
    ASSERT_TRUE(PumpUntil([&] { return reports.size() == 2; }));
    // The two expected reports are already in; the extra frames give a repeated error the chance
    // to show up, which the exact comparison would then catch.
    PumpFrames();
    // The failure of a does not end the list, b is still fetched. The error text is the status
    // line of the answer.
    EXPECT_EQ(reports, (std::vector<Report>{{"video error", "a", "HTTP/1.1 404 Not Found"},
                                            {"video", "b", "file://" + (Cache() / "video_b.mp4").string()}}));
    EXPECT_EQ(CachedNames(), (std::vector<std::string>{"video_b.mp4"}));
}

// The delay keeps icon a in flight while the second list arrives. Downloads run one at a time, so
// b is still waiting at that moment and is dropped with its list, whereas a finishes and is
// reported beside c.
TEST_F(MediaLoaderTest, AReplacedListStillHearsItsDownloadInFlight) {
    TestSupport::ScriptedResponse slow;
    slow.body = PngBytes("slow");
    slow.delay = std::chrono::milliseconds(100);
    server.Respond("GET", "/media/icon_a.png", slow);
    Serve("/media/icon_b.png", PngBytes("b"));
    Serve("/media/icon_c.png", PngBytes("c"));
    loader.CacheIcons({App("a", server.Url("/media/icon_a.png")), App("b", server.Url("/media/icon_b.png"))});
    loader.CacheIcons({App("c", server.Url("/media/icon_c.png"))});
    ASSERT_TRUE(PumpUntil([&] { return reports.size() == 2; }));
    PumpFrames();
    ASSERT_EQ(reports.size(), 2u);
    std::vector<std::string> ids{reports[0].appId, reports[1].appId};
    // The test does not fix whether a or c is reported first, so the ids are sorted before the
    // comparison.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "c"})) << "b belonged to the replaced list";
}

// The second call finds the same file being downloaded and waits for it instead of asking again:
// one request, one file, but two reports, one for each list.
TEST_F(MediaLoaderTest, AListAskingForAFileInFlightJoinsItsDownload) {
    TestSupport::ScriptedResponse slow;
    slow.body = PngBytes("slow icon");
    slow.delay = std::chrono::milliseconds(100);
    server.Respond("GET", "/media/icon_a.png", slow);
    loader.CacheIcons({App("a", server.Url("/media/icon_a.png"))});
    loader.CacheIcons({App("a", server.Url("/media/icon_a.png"))});
    ASSERT_TRUE(PumpUntil([&] { return reports.size() == 2; }));
    PumpFrames();
    const Report cached{"icon", "a", "file://" + (Cache() / "icon_a.png").string()};
    EXPECT_EQ(reports, (std::vector<Report>{cached, cached})) << "the replaced list's download and the new list";
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(CachedNames(), std::vector<std::string>{"icon_a.png"});
    // Reading the file back shows that two lists waiting for one download still leave its content
    // whole.
    std::ifstream file(Cache() / "icon_a.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), PngBytes("slow icon"));
}

TEST_F(MediaLoaderTest, OnlyPlainFileNamesOfTheMediaKindBecomeCachePaths) {
    // The first six are not plain names: empty, dot names, backslashes, a control character, and a
    // length of 197 + 4 = 201 where 200 still passes below. The others are well formed but do not
    // name a PNG: a foreign extension, capitals, nothing before the dot, or a .part ending.
    const std::vector<std::string> refused = {
        "https://host/media/",  "https://host/media/..", "https://host/.", "https://host/a\\..\\..\\x.png",
        "https://host/a\x01.png", "https://host/" + std::string(197, 'x') + ".png",
        server.Url("/media/preferences.sqlite"), server.Url("/media/icon.mp4"), server.Url("/media/icon.PNG"),
        server.Url("/media/.png"), server.Url("/media/icon.png.part"),
    };
    // This file really exists under the name of a refused address, so the loop also shows that
    // presence in the folder does not make it an icon, and the listing afterwards shows that it is
    // left in place.
    WriteFile(Cache() / "preferences.sqlite", "a store");
    for (const std::string& url : refused) {
        reports.clear();
        loader.CacheIcons({App("a", url)});
        EXPECT_EQ(reports, (std::vector<Report>{{"icon error", "a", "the media URL does not end in the file name of a PNG picture"}}))
            << url;
        EXPECT_FALSE(loader.IsIconReady(*App("a", url))) << url;
    }
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(CachedNames(), std::vector<std::string>{"preferences.sqlite"});
    // This check looks at the form of a name and not at its kind: a query counts as part of the
    // name, and 200 letters without an extension pass.
    for (const std::string& name : std::vector<std::string>{"icon.png", "v.mp4?size=small", "..png", std::string(200, 'x')}) {
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    }
    using Tandrel::Crosspromo::CrosspromoType;
    using Tandrel::Crosspromo::Internal::Media::MediaKindOfName;
    // The kind comes from the extension before the question mark, and the last extension decides,
    // so v.mp4.png is a picture. For a?.png just the letter a is left before the mark, which gives
    // no kind.
    EXPECT_EQ(MediaKindOfName("icon.png?v=2"), CrosspromoType::Native);
    EXPECT_EQ(MediaKindOfName("v.mp4?size=small"), CrosspromoType::Video);
    EXPECT_EQ(MediaKindOfName("v.mp4.png"), CrosspromoType::Native);
    EXPECT_EQ(MediaKindOfName("a?.png"), std::nullopt);
}

TEST_F(MediaLoaderTest, ADownloadThatIsNotOfItsKindLeavesNoFile) {
    Serve("/media/icon_a.png", "<html>a login page</html>");
    // These are the first four bytes of the eight-byte PNG signature, so a file that breaks off
    // inside the signature is refused like the HTML page.
    Serve("/media/icon_b.png", "\x89PNG");
    Serve("/media/video_a.mp4", PngBytes("a picture named as a video"));
    loader.CacheIcons({App("a", server.Url("/media/icon_a.png")), App("b", server.Url("/media/icon_b.png"))});
    loader.CacheVideos({App("a", "", server.Url("/media/video_a.mp4"))});
    ASSERT_TRUE(PumpUntil([&] { return reports.size() == 3; }));
    // The order between the icon list and the video list is not fixed here, so the reports are
    // sorted by kind and app before they are compared.
    std::sort(reports.begin(), reports.end(), [](const Report& a, const Report& b) { return a.kind + a.appId < b.kind + b.appId; });
    EXPECT_EQ(reports, (std::vector<Report>{{"icon error", "a", "the downloaded file is not a PNG picture"},
                                            {"icon error", "b", "the downloaded file is not a PNG picture"},
                                            {"video error", "a", "the downloaded file is not an MP4 video"}}));
    EXPECT_TRUE(CachedNames().empty());
}

TEST_F(MediaLoaderTest, TheCacheTakesNoMoreThanItsCap) {
    Serve("/media/icon_a.png", PngBytes(std::string(100, 'i')));
    // A file as large as the whole cap that takes no room on the disk.
    WriteFile(Cache() / "video_big.mp4", "");
    // Leaves 50 bytes below the cap. The icon is built around 100 bytes of content, so it cannot
    // fit, and the room left becomes the size limit named in the error.
    std::filesystem::resize_file(Cache() / "video_big.mp4", CrosspromoMediaLoader::MaxCacheBytes - 50);
    loader.CacheIcons({App("a", server.Url("/media/icon_a.png"))});
    ASSERT_TRUE(PumpUntil([&] { return reports.size() == 1; }));
    EXPECT_EQ(reports[0], (Report{"icon error", "a", "Response exceeds the size limit of 50 bytes"}));

    reports.clear();
    // Now no room is left at all, and the loader refuses before it asks the server: the request
    // count stays at the 1 of the first half.
    std::filesystem::resize_file(Cache() / "video_big.mp4", CrosspromoMediaLoader::MaxCacheBytes);
    loader.CacheIcons({App("a", server.Url("/media/icon_a.png"))});
    ASSERT_TRUE(PumpUntil([&] { return reports.size() == 1; }));
    EXPECT_EQ(reports[0], (Report{"icon error", "a", "the media cache is full"}));
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(CachedNames(), std::vector<std::string>{"video_big.mp4"});
}

TEST_F(MediaLoaderTest, AnIconLargerThanItsCapIsRefused) {
    // The filling alone reaches the cap, and the bytes that make it a PNG push it over. The cache
    // is empty, so the limit in the message is the icon's own cap and not the room left.
    Serve("/media/icon_a.png", PngBytes(std::string(CrosspromoMediaLoader::MaxIconBytes, 'i')));
    loader.CacheIcons({App("a", server.Url("/media/icon_a.png"))});
    ASSERT_TRUE(PumpUntil([&] { return reports.size() == 1; }));
    EXPECT_EQ(reports[0], (Report{"icon error", "a",
                                  "Response exceeds the size limit of " + std::to_string(CrosspromoMediaLoader::MaxIconBytes) + " bytes"}));
    EXPECT_TRUE(CachedNames().empty());
}

// A file goes when its name is of a media kind and no app in the list uses it; icon_gone.png?v=2
// counts as a picture here too. Text files, the capitalised extension and a folder named like a
// picture stay.
TEST_F(MediaLoaderTest, ThePurgeKeepsTheCataloguesMediaAndOtherFiles) {
    for (const char* name : {"icon_a.png", "video_a.mp4", "icon_gone.png", "video_gone.mp4", "icon_gone.png?v=2", "notes.txt",
                             "icon.PNG"}) {
        WriteFile(Cache() / name, "x");
    }
    std::filesystem::create_directories(Cache() / "folder.png");
    loader.PurgeMediaCacheFolder({*App("a", "https://h/m/icon_a.png", "https://h/m/video_a.mp4")});
    EXPECT_EQ(CachedNames(), (std::vector<std::string>{"folder.png", "icon.PNG", "icon_a.png", "notes.txt", "video_a.mp4"}));
    EXPECT_TRUE(log.Entries().empty());

    // An empty list keeps no media, so the files of a go as well, while what is not media still
    // stays.
    loader.CleanMediaCache({});
    EXPECT_EQ(CachedNames(), (std::vector<std::string>{"folder.png", "icon.PNG", "notes.txt"}));
}

// A regular file sits where the cache folder belongs, so listing it fails. The purge turns that
// failure into an error entry in the log instead of letting it reach the caller; the text after
// the fixed beginning is left open.
TEST_F(MediaLoaderTest, APurgeThatCannotReadTheFolderIsLogged) {
    WriteFile(folder / "blocked" / "CrosspromoCache", "a file where the folder should be");
    const CrosspromoMediaLoader blocked(folder / "blocked");
    blocked.PurgeMediaCacheFolder({});
    const auto entries = log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().level, Platform::Log::Level::Error);
    EXPECT_TRUE(entries.back().message.starts_with("Crosspromo media purge failed : ")) << entries.back().message;
}

}  // namespace

// The whole flow against the reference level server, serving the committed sample catalogue and
// media: the catalogue's media addresses name the default local server, so the test serves a copy
// of the static files whose addresses name its own port instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "crosspromo/service/service_fixture.h"
#include "game/data/constants.h"
#include "rules/models/locale.h"
#include "level_server.h"
#include "level_store.h"

namespace {

using namespace CrosspromoTests;
using Platform::Log::Level;
using Vantle::Appendix::Constants;

// The match is textual: the fixture's constructor searches each copied catalogue for exactly these
// characters, so an address spelled with localhost, say, would stay as it is and its media would
// be asked from port 8765.
constexpr std::string_view CommittedBase = "http://127.0.0.1:8765/static";

// Binary mode keeps every byte as it is on disk, which the later comparison of pictures and videos
// relies on. A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Runs a level server on a thread of its own for as long as the object lives. The port is bound in
// the constructor before the thread starts, so StaticUrl is valid as soon as the object exists.
class LocalLevelServer {
public:
    // The folder is created inside the initialiser of store_ because members are built before the
    // constructor's body runs; done in the body, it would come after the store was given its path.
    explicit LocalLevelServer(const std::filesystem::path& root) : store_(WithStaticFolder(root) / "levels.db") {
        LevelServer::ServerOptions options;
        options.token = "test-token";
        options.staticRoot = root / "static";
        server_ = std::make_unique<LevelServer::Server>(store_, options);
        // Port 0 lets the system choose a free port, so runs side by side do not collide; the
        // number Bind returns is the one StaticUrl puts in its address.
        port_ = server_->Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { server_->Listen(); });
    }
    ~LocalLevelServer() {
        // Stop comes first because join waits for Listen to return, and destroying a thread that
        // is still joinable would end the process.
        server_->Stop();
        thread_.join();
    }
    // The thread's lambda holds this, so the object must stay where it was built; with the copies
    // deleted there are no implicit moves either.
    LocalLevelServer(const LocalLevelServer&) = delete;
    LocalLevelServer& operator=(const LocalLevelServer&) = delete;

    std::string StaticUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/static"; }

private:
    static std::filesystem::path WithStaticFolder(const std::filesystem::path& root) {
        std::filesystem::create_directories(root / "static");
        return root;
    }

    LevelServer::LevelStore store_;
    std::unique_ptr<LevelServer::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

class LevelServerCatalogueTest : public ServiceTest {
protected:
    LevelServerCatalogueTest() {
        const std::filesystem::path committed = std::filesystem::path(VANTLE_STATIC_FILES) / "crosspromo";
        const std::filesystem::path served = folder / "server" / "static" / "crosspromo";
        std::filesystem::create_directories(served);
        std::filesystem::copy(committed, served, std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::directory_iterator(served)) {
            // Just the catalogues at the top of the folder are rewritten; the media in the
            // subfolder stay as committed, since the test compares them byte for byte.
            if (entry.path().extension() != ".json") continue;
            std::string text = ReadAll(entry.path());
            for (std::size_t at = text.find(CommittedBase); at != std::string::npos; at = text.find(CommittedBase, at)) {
                text.replace(at, CommittedBase.size(), levelServer.StaticUrl());
            }
            // The old content is dropped first, so a shorter text leaves no tail behind, and the
            // temporary stream closes at the end of the statement, before a request can read the
            // file.
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << text;
        }
    }

    // The transport's kept-alive connections would hold the server's stop for its keep-alive time.
    ~LevelServerCatalogueTest() override { Platform::Http::Transport::Install(nullptr); }

    // The endpoint must be set before Setup, which asks for the catalogue there. True means that
    // the service has finished starting, which it also does when the catalogue fails, so callers
    // check the log and the apps as well.
    bool StartOnLevelServer() {
        service = &Crosspromo::Instance();
        service->API().EndpointURL = levelServer.StaticUrl() + "/crosspromo";
        service->Setup("en", "US");
        return PumpUntil([this] { return service->Initialized(); });
    }

    // Built before the constructor's body, which needs its port for the rewriting, and destroyed
    // after the destructor's body has dropped the transport.
    LocalLevelServer levelServer{folder / "server"};
};

TEST_F(LevelServerCatalogueTest, TheSampleCatalogueServesEveryPlacementOfTheGame) {
    ASSERT_TRUE(StartOnLevelServer());
    EXPECT_FALSE(log.Contains(Level::Warning, "Crosspromo init error")) << "the catalogue was read";
    ASSERT_EQ(service->AvailableCrosspromotions().size(), 3u);

    bool nativeReady = false;
    bool videoReady = false;
    service->OnCrosspromoNativeReady.Subscribe([&] { nativeReady = true; });
    service->OnCrosspromoVideoReady.Subscribe([&] { videoReady = true; });
    // One after the other: the two kinds share one count of media results, so a video arriving
    // while icons still load would end the icons' processing early.
    ASSERT_TRUE(service->RequestNative(Constants::Crosspromo_NativePlacement_EndGame, 2, 0.0f));
    ASSERT_TRUE(PumpUntil([&] { return nativeReady; }));
    ASSERT_TRUE(service->RequestVideo(Constants::Crosspromo_VideoPlacement_Interstitial, 0.0f));
    ASSERT_TRUE(PumpUntil([&] { return videoReady; }));

    const std::filesystem::path media = std::filesystem::path(VANTLE_STATIC_FILES) / "crosspromo" / "media";
    for (const char* name : {"icon_lexiq.png", "icon_numbrix.png", "video_lexiq.mp4"}) {
        EXPECT_EQ(ReadAll(Cache() / name), ReadAll(media / name)) << name;
    }
    const Crosspromo::Apps video = service->ShowVideo(1.0f);
    ASSERT_EQ(Ids(video), std::vector<std::string>{"lexiq"});
    EXPECT_EQ(video[0]->LocalVideoPath, "file://" + (Cache() / "video_lexiq.mp4").string());
    EXPECT_EQ(Ids(service->ShowNative(0.0f)), (std::vector<std::string>{"lexiq", "numbrix"}));

    // No pumping is needed here: the icon of numbrix is in the cache since the first request, so
    // the selection can be shown in the same step.
    ASSERT_TRUE(service->RequestNative(Constants::Crosspromo_NativePlacement_FreeCoins, 1, 0.0f));
    const Crosspromo::Apps coins = service->ShowNative(0.0f);
    ASSERT_EQ(Ids(coins), std::vector<std::string>{"numbrix"});
    EXPECT_EQ(service->GetRewardForAppInPlacement(Constants::Crosspromo_NativePlacement_FreeCoins, "numbrix"),
              (CrosspromoReward{"coins", 50}));
    EXPECT_EQ(service->GetRewardForAppInPlacement(Constants::Crosspromo_NativePlacement_FreeCoins, "tilewise"),
              (CrosspromoReward{"unknown", 100}));
}

// A closed port refuses the connection, so no HTTP status exists and the warning shows 0. The
// service still finishes its start, but with no apps known it turns the request down.
TEST_F(LevelServerCatalogueTest, AnUnreachableServerLeavesTheServiceInitialised) {
    service = &Crosspromo::Instance();
    service->API().EndpointURL = "http://127.0.0.1:" + std::to_string(TestSupport::ClosedLoopbackPort()) + "/static/crosspromo";
    service->Setup("en", "US");
    ASSERT_TRUE(PumpUntil([this] { return service->Initialized(); }));
    EXPECT_TRUE(log.Contains(Level::Warning, "Crosspromo init error : [0] Cannot connect to destination host"));
    EXPECT_FALSE(service->RequestNative(Constants::Crosspromo_NativePlacement_EndGame, 2, 0.0f));
}

// A device that gives no country asks with the game locale's stand-in country.
TEST_F(LevelServerCatalogueTest, EveryLanguageOfTheGameHasACatalogue) {
    const std::filesystem::path committed = std::filesystem::path(VANTLE_STATIC_FILES) / "crosspromo";
    // The list is written out by hand, so a new language has to be added here too. EXPECT lets the
    // loop go on, and one run names every file that is absent.
    for (const char* language : {"de", "en", "es", "fr", "it", "nl", "pt", "ru", "tr"}) {
        const Vantle::Models::Locale deviceWithoutCountry(language);
        const std::string name = std::string(BuildSettings::AppIdentifier) + "-" + language + "-" +
                                 deviceWithoutCountry.countryCode() + "-" + Crosspromo::PlatformFileName() + ".json";
        EXPECT_TRUE(std::filesystem::exists(committed / name)) << name;
    }
}

}  // namespace

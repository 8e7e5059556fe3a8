// The game as the program runs it, in the headless host against the reference level server run
// in this process with the bundled level packs: the start screen brings the services up, the game
// screen plays levels, and the test taps the on-screen keyboard as a player's finger would. The
// preference store is a file of the test's own, so a second engine over it is a restart.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/sdk/ad_local_network.h"
#include "platform/sdk/native_bridge.h"
#include "platform/ui/display.h"
#include "screen/game_scene_controller.h"
#include "screen/local_level_server.h"
#include "support/temporary_folder.h"

namespace ScreenTests {

// Opens nothing: it records the addresses the game asked for. The apps the test installs are
// the ones it finds.
class RecordingBridge final : public Platform::Sdk::NativeBridge {
public:
    std::string PlatformName() const override { return "Linux"; }
    bool HasInstalledApp(std::string_view id) const override {
        return std::find(installed.begin(), installed.end(), id) != installed.end();
    }
    bool ShareText(std::string_view) override { return false; }
    bool OpenURL(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
    std::vector<std::string> installed;
};

// One run of the app: an engine, its off-screen display and the game's start.
class GameRun {
public:
    GameRun(const std::filesystem::path& store, const std::string& endpointURL, const std::string& staticURL,
            Platform::Sdk::LocalAdNetworkSettings ads, const std::string& locale);
    ~GameRun();

    Platform::HeadlessHost& Host() { return *host_; }
    Platform::UI::Display& Display() { return *display_; }
    Platform::Sdk::LocalAdNetwork& Ads() { return *ads_; }

private:
    std::unique_ptr<Platform::HeadlessHost> host_;
    std::unique_ptr<Platform::UI::Display> display_;
    Platform::Sdk::LocalAdNetwork* ads_ = nullptr;
};

class GameTest : public ::testing::Test {
protected:
    // The game plays the levels of the packs of this folder (the tests' fixture packs by default).
    explicit GameTest(const std::filesystem::path& packs = VANTLE_LEVEL_PACKS);
    ~GameTest() override;

    // Starts the app (again: a restart over the same store); a dead server when `endpoint` says so.
    // The local ad network fills nothing unless told otherwise, so that no ad covers the screen.
    void Launch(std::optional<std::string> endpoint = std::nullopt, Platform::Sdk::LocalAdNetworkSettings ads = {.fillRate = 0});
    // Ends the run as a killed process would: no goodbye, only what was saved survives.
    void Kill();

    // Frames, waiting on the sockets, until `done`; false when it never held.
    bool RunUntil(const std::function<bool()>& done, int maxRounds = 3000);
    // Frames of the virtual clock for this many seconds.
    void Advance(double seconds);

    // The game screen's controller once it is shown; nullptr before.
    Vantle::Controllers::GameSceneController* Screen() const;
    // A level is loaded, its card shown and the keyboard on.
    bool LevelReady() const;
    // Runs until LevelReady, closing the start-of-level popups as the player would.
    void WaitForLevel();
    // Presses and releases the finger at the centre of the object.
    void Tap(const Platform::GameObject& object);
    // Taps the keys of the guess, then the validate button.
    void TapGuess(std::u16string_view guess);

    // The interface locale the next Launch plays in ("en", "es_MX", ...).
    std::string locale = "en";
    TestSupport::TemporaryFolder folder;
    LocalLevelServer server;
    RecordingBridge* bridge = nullptr;
    std::unique_ptr<GameRun> run;
};

}  // namespace ScreenTests

/*
 * Builds one headless run of the game for a test and drives it by frames and pointer taps.
 * GameTest installs the process-wide services that last the whole test, while Launch creates a
 * GameRun that installs those belonging to one run and starts the game. Tests then wait with
 * RunUntil or WaitForLevel, which step the host's frames, and act through Tap and TapGuess. Launch
 * must come before any frame or tap, since both go through the run it creates.
 */
#include "screen/game_fixture.h"

#include <array>
#include <utility>

#include "build_settings.h"
#include "crosspromo/crosspromo.h"
#include "framework/localisation/localizer.h"
#include "platform/media/audio.h"
#include "platform/store/preferences.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/local_messaging_sdk.h"
#include "platform/sdk/local_remote_config_sdk.h"
#include "platform/ui/rect_transform.h"
#include "screen/game_startup.h"
#include "support/network_frames.h"
#include "ui/answers/input_textfield.h"
#include "ui/keyboard/virtual_keyboard_optimized.h"
#include "ui/popups/action_popup.h"
#include "ui/popups/message_popup.h"

namespace ScreenTests {

namespace {

using Vantle::Controllers::GameSceneController;


Platform::Vector2 CentreOf(const Platform::GameObject& object) {
    // RectOf takes a mutable object, though only its corners are read here. Corners 0 and 2 are
    // diagonally opposite, so their average is the centre: (100, 40) and (300, 80) give (200, 60).
    const auto corners = Platform::UI::RectOf(const_cast<Platform::GameObject&>(object)).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The popups a level may open on its start, closed with their action as the player would.
std::array<Vantle::UI::ActionPopup*, 3> StartOfLevelPopups(const GameSceneController& screen) {
    return {screen.tutoPopup, screen.whatsNewPopup, screen.errorPopup};
}

}  // namespace

GameRun::GameRun(const std::filesystem::path& store, const std::string& endpointURL, const std::string& staticURL,
                 Platform::Sdk::LocalAdNetworkSettings settings, const std::string& locale) {
    Platform::PreferenceStore::Install(Platform::PreferenceStore::Open(store));
    // Install takes ownership of the network, so the borrowed ads_ has to be taken before the move
    // empties this pointer.
    auto ads = std::make_unique<Platform::Sdk::LocalAdNetwork>(std::move(settings));
    ads_ = ads.get();
    Platform::Sdk::AdMediationSdk::Install(std::move(ads));
    Platform::Sdk::RemoteConfigSdk::Install(
        std::make_unique<Platform::Sdk::LocalRemoteConfigSdk>(staticURL + "/remote-config.json"));
    host_ = std::make_unique<Platform::HeadlessHost>();
    display_ = Platform::UI::Display::CreateOffscreen(host_->GetEngine(), 540, 960, 1);
    Korvane::Core::Localization::Localizer::Shared().LoadLocale(locale);
    Vantle::Screens::PrepareGame(host_->GetEngine(), {.endpointURL = endpointURL});
    Tandrel::Crosspromo::Crosspromo::Instance().API().EndpointURL = staticURL + "/crosspromo";
    Vantle::Screens::OpenStartScene();
}

GameRun::~GameRun() {
    // The display was created on the host's engine, so it goes before the host.
    display_.reset();
    host_.reset();
}

// The server is built from a path inside folder, which works because the class declares folder
// before server.
GameTest::GameTest(const std::filesystem::path& packs) : server(folder / "server", packs) {
    Platform::Audio::UseRecordingOnly();
    Platform::Sdk::EventLog::Install(std::make_unique<Platform::Sdk::EventLog>(folder / "events.jsonl"));
    Platform::Sdk::MessagingSdk::Install(std::make_unique<Platform::Sdk::LocalMessagingSdk>(folder.Path()));
    auto recording = std::make_unique<RecordingBridge>();
    bridge = recording.get();
    Platform::Sdk::NativeBridge::Install(std::move(recording));
}

GameTest::~GameTest() {
    // The run ends while the services it uses are still installed. Members, folder among them, are
    // destroyed after this body, so the store and the event log kept in that folder are replaced
    // first.
    run.reset();
    Platform::PreferenceStore::Install(Platform::PreferenceStore::InMemory());
    Platform::Sdk::EventLog::Install(nullptr);
    Platform::Sdk::NativeBridge::Install(nullptr);
    Platform::Sdk::AdMediationSdk::Install(nullptr);
    Platform::Sdk::RemoteConfigSdk::Install(nullptr);
}

void GameTest::Launch(std::optional<std::string> endpoint, Platform::Sdk::LocalAdNetworkSettings ads) {
    // Without this the new run would be built while the old one still lives, since the assignment
    // drops the old one only afterwards.
    run.reset();
    run = std::make_unique<GameRun>(folder / "preferences.db", endpoint.value_or(server.EndpointURL()), server.StaticURL(),
                                    std::move(ads), locale);
}

void GameTest::Kill() { run.reset(); }

bool GameTest::RunUntil(const std::function<bool()>& done, int maxRounds) {
    return TestSupport::StepFramesUntil(run->Host(), done, maxRounds);
}

void GameTest::Advance(double seconds) { run->Host().Advance(seconds); }

GameSceneController* GameTest::Screen() const {
    auto* screen = Platform::FindObjectOfType<GameSceneController>();
    // The controller can exist before its screen is displayed; until then callers get nullptr.
    return screen != nullptr && screen->IsDisplayed() ? screen : nullptr;
}

bool GameTest::LevelReady() const {
    const GameSceneController* screen = Screen();
    if (screen == nullptr || screen->gameEngine == nullptr || !screen->gameEngine->Progression().IsBound()) return false;
    const auto* group = screen->keyboard != nullptr ? screen->keyboard->canvasGroup.Get() : nullptr;
    return group != nullptr && group->Interactable();
}

void GameTest::WaitForLevel() {
    // A failed assertion returns from this helper alone, not from the test that called it.
    ASSERT_TRUE(RunUntil([this] { return LevelReady(); })) << "no level came into play";
    for (Vantle::UI::ActionPopup* popup : StartOfLevelPopups(*Screen())) {
        if (popup != nullptr && popup->IsDisplay()) Tap(Vantle::UI::MessagePopup::ActionButtonOf(*popup).GetGameObject());
    }
    Advance(0.5);
}

void GameTest::Tap(const Platform::GameObject& object) {
    const Platform::Vector2 centre = CentreOf(object);
    run->Display().PointerDown(centre);
    // Press and release each get a frame of their own, so the game sees two separate pointer
    // states.
    run->Host().StepFrame();
    run->Display().PointerUp(centre);
    run->Host().StepFrame();
}

// Space has its own key; other characters are looked up by KeyFor. PLAY GAMES takes eleven taps:
// nine letters, the space and the validate button. Only the frames of the taps pass, so a test can
// still act during the feedback.
void GameTest::TapGuess(std::u16string_view guess) {
    GameSceneController& screen = *Screen();
    for (const char16_t letter : guess) {
        if (letter == u' ') {
            Tap(screen.keyboard->spaceKey->GetGameObject());
            continue;
        }
        auto* key = screen.keyboard->KeyFor(letter);
        ASSERT_NE(key, nullptr) << "no key for a letter of the guess";
        Tap(key->GetGameObject());
    }
    Tap(screen.textfield->validateButton->GetGameObject());
}

}  // namespace ScreenTests

// The game screen's life: subscriptions while active, the screen's start, settings, interaction
// switches and the style of a level's title.
#include "screen/game_scene_controller.h"

#include "ads/ads.h"
#include "crosspromo/crosspromo.h"
#include "framework/localisation/localizer.h"
#include "framework/util/safe_area_fitter.h"
#include "platform/base/log.h"
#include "platform/core/random.h"
#include "platform/ui/rect_transform.h"
#include "screen/application.h"
#include "services/analytics/analytics.h"
#include "ui/answers/input_textfield.h"
#include "ui/keyboard/virtual_keyboard_optimized.h"
#include "ui/popups/currency_counter.h"
#include "ui/popups/hint_joker_button.h"
#include "ui/popups/privacy_popup.h"
#include "ui/popups/settings_popup.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace Vantle::Controllers {

using Appendix::HapticType;
using Appendix::SoundFX;
using Appendix::SoundManager;

namespace {

// Subscribes `handler` to `event` and answers what undoes it. An event of a component is left
// alone once that component is gone (a scene is torn down in no particular order).
template <class Event, class Handler>
std::function<void()> Connect(Event& event, Handler handler, Platform::Ref<Platform::Component> owner = {}) {
    // The returned function keeps a reference to the event, not a copy, so it may only touch the
    // event while that still exists; the owner is how it can tell.
    const auto id = event.Subscribe(std::move(handler));
    // Recorded now because an empty owner means two things later: none was ever given, so
    // unsubscribing goes ahead, or the component has gone since, so the event must be left alone.
    const bool owned = owner.Get() != nullptr;
    return [&event, id, owned, owner] {
        if (!owned || owner.Get() != nullptr) event.Unsubscribe(id);
    };
}

}  // namespace

void GameSceneController::OnEnable() { Subscribe(); }

void GameSceneController::OnDisable() {
    // The handlers capture this, so they have to be gone before the controller is.
    Unsubscribe();
    // A highlight still pending must not come due on a screen that is no longer active.
    UnscheduleHintJokerHighlight();
}

void GameSceneController::Subscribe() {
    // Dropping earlier subscriptions first keeps a repeated call from connecting each handler
    // twice, which would handle one answer as two.
    Unsubscribe();
    // A component that is not wired is skipped, and the remaining sources are still connected.
    if (gameEngine != nullptr) {
        GameEngine& engine = *gameEngine;
        // Each undo function copies this reference, so every engine subscription checks for itself
        // whether the engine is still there.
        const Platform::Ref<Platform::Component> owner(gameEngine);
        _unsubscribers.push_back(Connect(engine.OnLevelStarted, [this](const Models::Level& level,
                                                                      const Models::LevelProgression& progression) {
            OnGameLevelStarted(level, progression);
        }, owner));
        _unsubscribers.push_back(
            Connect(engine.OnLevelAborted, [this](const std::string& error) { OnGameLevelAborted(error); }, owner));
        _unsubscribers.push_back(Connect(engine.OnLevelCompleted,
                                         [this](const Models::Level& level, const Models::GameResult& result) {
                                             OnGameLevelCompleted(level, result);
                                         }, owner));
        _unsubscribers.push_back(Connect(engine.OnGoodAnswer, [this](std::int32_t rank, const std::u16string& answer,
                                                                    std::int32_t reward) {
            OnGameAnswerValidated(rank, answer, reward);
        }, owner));
        _unsubscribers.push_back(Connect(engine.OnWrongAnswer, [this](std::int32_t rank, const std::u16string& answer) {
            OnGameAnswerInvalidated(rank, answer);
        }, owner));
        _unsubscribers.push_back(Connect(engine.OnAnswerDuplicated, [this](std::int32_t rank, const std::u16string& answer) {
            OnGameAnswerDuplicated(rank, answer);
        }, owner));
        _unsubscribers.push_back(Connect(engine.OnHintUsed, [this](const GameEngine::DisplayableAnswerList& answers) {
            OnHintUsed(answers);
        }, owner));
        _unsubscribers.push_back(Connect(engine.OnGameOver, [this] { OnGameFinished(); }, owner));
    }
    if (keyboard != nullptr) {
        const Platform::Ref<Platform::Component> owner(keyboard);
        _unsubscribers.push_back(Connect(keyboard->OnKeyTyped, [this](char16_t key) { OnKeyboardKeyTyped(key); }, owner));
        _unsubscribers.push_back(Connect(keyboard->OnSpecialKeyTyped, [this](UI::SpecialKeyButtonOptimized::Type type) {
            OnKeyboardSpecialKeyTyped(type);
        }, owner));
    }
    if (textfield != nullptr) {
        _unsubscribers.push_back(Connect(textfield->OnValidateClicked, [this] { OnValidateButtonClicked(); },
                                         Platform::Ref<Platform::Component>(textfield)));
    }
    // No owner is passed, so the undo unsubscribes unconditionally and needs the ads service to
    // exist when it runs.
    _unsubscribers.push_back(Connect(Tandrel::Advertise::Ads::Instance().OnRewardedAdUserRewarded,
                                     [this](const Tandrel::Advertise::Reward& reward) { OnRewardedVideoAdRewarded(reward); }));
    Tandrel::Crosspromo::Crosspromo& crosspromo = Tandrel::Crosspromo::Crosspromo::Instance();
    // The service is itself a component and so acts as the owner of its own events: if it is torn
    // down before this screen, the undo does nothing.
    const Platform::Ref<Platform::Component> service(&crosspromo);
    _unsubscribers.push_back(Connect(crosspromo.OnCrosspromoReady, [this] { OnCrosspromoReady(); }, service));
    _unsubscribers.push_back(Connect(crosspromo.OnCrosspromoAppInstalled,
                                     [this](const Tandrel::Crosspromo::CrosspromoApp& app,
                                            const std::optional<Tandrel::Crosspromo::CrosspromoReward>& reward) {
                                         OnCrosspromoAppInstalled(app, reward);
                                     }, service));
}

void GameSceneController::Unsubscribe() {
    // Runs every undo and then empties the list, so a second call, such as the one at the head of
    // Subscribe, has nothing left to undo.
    for (const auto& undo : _unsubscribers) undo();
    _unsubscribers.clear();
}

void GameSceneController::Start() {
    PlaceSafeAreaElements();
    // Read before the keyboard is set up, since the keyboard's Setup takes it.
    _gameLocale = Korvane::Core::Localization::Localizer::Shared().GameLocale();
    if (keyboard != nullptr) keyboard->Setup(_gameLocale);
    DisplayDailyRewardIfNeeded();
    // The service is set up during start-up and may have been ready before this screen
    // subscribed: what it owes is asked for now, as if its event had come now.
    if (Tandrel::Crosspromo::Crosspromo::Instance().Initialized()) OnCrosspromoReady();
    // Last, so that the keyboard has its locale, and the daily reward and any cross-promotion
    // already due have had their turn, before a game begins.
    StartGame();
}

void GameSceneController::PlaceSafeAreaElements() {
    // Negative y is downwards. Without a top safe area both elements move 10 units down from the
    // edge; with one they need no margin of their own. Their x offsets mirror each other, -10 for
    // the counter and 10 for the button.
    const float top = Ombrel::Tools::SafeAreaFitter::HasTopSafeArea() ? 0.0f : -10.0f;
    if (coinCounter != nullptr) Platform::UI::RectOf(coinCounter->GetGameObject()).SetAnchoredPosition({-10, top});
    if (settingsButton != nullptr) settingsButton->SetAnchoredPosition({10, top});
}

void GameSceneController::OnBackTouchDidPress() { Application::Quit(); }

void GameSceneController::OnCurrentSceneDidShow(const Korvane::Core::Controllers::Scenes::NavigationDataPtr& /*data*/) {
    Korvane::Services::Analytics::TrackScreen("Game");
}

void GameSceneController::OnSettingsButtonDidClick() {
    // Cancelled before anything else, so the hint button is not highlighted while the player is in
    // the settings.
    UnscheduleHintJokerHighlight();
    SoundManager::PlayFX(SoundFX::Click);
    Appendix::Haptics::Play(HapticType::Selection);
    // Tested after the sound and the haptics, so the tap gets its feedback even when there is no
    // popup to open.
    if (settingsPopup == nullptr) return;
    // The privacy popup is opened from a callback given to the settings popup, and its pointer is
    // tested when that callback runs, not here.
    settingsPopup->Display({}, [this] {
        if (privacyPopup != nullptr) privacyPopup->Display({});
    });
}

void GameSceneController::ToggleInteraction(bool enable) {
    ToggleInteractionWithoutKeyboard(enable);
    if (keyboard != nullptr) keyboard->ToggleInteraction(enable);
}

// Enabling is only a permission: with _hintBtnIsUsable false the button stays off even for true,
// whereas false always turns it off. Code that calls SetHintInteractable directly bypasses this
// check.
void GameSceneController::ToggleInteractionWithoutKeyboard(bool enable) { SetHintInteractable(enable && _hintBtnIsUsable); }

void GameSceneController::SetHintInteractable(bool interactable) {
    if (hintJokerButton != nullptr) hintJokerButton->SetInteractable(interactable);
}

std::optional<Models::ThemeStyle> GameSceneController::GetStyleForLevel(std::int32_t rank) const {
    if (themeStyles.empty()) return std::nullopt;
    // The generator is shared, so its state is saved here and put back after the draw; otherwise
    // each call would restart everyone else's random sequence from the level's rank.
    const Platform::Random::State before = Platform::Random::GetState();
    // Seeding with the rank makes the choice repeatable: a level gets the same style every time,
    // as long as the number of styles stays the same.
    Platform::Random::InitState(rank);
    // Relies on Range leaving out its upper bound: with three styles the valid indices are 0, 1
    // and 2.
    const int index = Platform::Random::Range(0, static_cast<int>(themeStyles.size()));
    Platform::Random::SetState(before);
    return themeStyles[static_cast<std::size_t>(index)];
}

bool GameSceneController::AllAnswersFound() const {
    // With no engine, or a progression not yet bound, there is nothing left to find, so the answer
    // is true and the engine is not asked.
    if (gameEngine == nullptr || !gameEngine->Progression().IsBound()) return true;
    return gameEngine->AllAnswersFound();
}

std::u16string GameSceneController::UpperCased(const std::u16string& answer) const {
    // Casing depends on the language: in a Turkish culture i becomes İ, not I. The locale is taken
    // from the localizer at each call rather than from _gameLocale, which is set only in Start.
    return (Korvane::Core::Localization::Localizer::Shared().GameLocale().Culture()).ToUpper(answer);
}

}  // namespace Vantle::Controllers

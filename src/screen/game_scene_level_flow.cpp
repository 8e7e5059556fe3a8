// The start of each level on the game screen: loading it behind the loading card, showing its
// card, answers and keyboard, the start-of-level popups, and the typing of a guess.
#include <utility>

#include "crosspromo/crosspromo.h"
#include "crosspromo/crosspromo_helper.h"
#include "framework/storage/cookies_storage.h"
#include "game/data/constants.h"
#include "game/data/database.h"
#include "platform/base/log.h"
#include "screen/game_scene_controller.h"
#include "services/native/whats_new.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"
#include "ui/answers/answer_list.h"
#include "ui/answers/input_textfield.h"
#include "ui/keyboard/virtual_keyboard_optimized.h"
#include "ui/panels/background_panel.h"
#include "ui/panels/card_panel.h"
#include "ui/panels/loading_panel.h"
#include "ui/panels/picture_panel.h"
#include "ui/popups/action_popup.h"
#include "ui/sound/haptics.h"
#include "ui/sound/sound_manager.h"

namespace Vantle::Controllers {

using Appendix::HapticType;
using Appendix::RemoteConfigKeys;
using Appendix::SoundFX;
using Appendix::SoundManager;
using Korvane::Core::Storage::CookiesStorage;
using Korvane::Core::Storage::CookiesStorageKey;
using Korvane::Services::RemoteConfig;
using Models::Level;

// Entry point of each level, first or later, and of a retry after a failed load. It clears what
// the last level left on screen, then asks the engine for a level; the engine's answer arrives in
// OnGameLevelStarted or OnGameLevelAborted.
void GameSceneController::StartGame() {
    if (gameEngine == nullptr) {
        Platform::Log::Error("No game engine.");
        return;
    }
    // Cleared before anything else, so a guess made while the next level loads stays in the text
    // field or is dropped with it, and does not reach the engine.
    _levelInPlay = false;
    _levelEnding = false;
    if (keyboard != nullptr) keyboard->ClearPredictions();
    ToggleInteraction(false);
    RefreshCoinCounter();
    if (picturePanel != nullptr) picturePanel->Clear();
    if (textfield != nullptr) textfield->Clear();
    SetHintInteractable(false);
    if (answerList != nullptr) answerList->Toggle(false);
    // The same number picks both the background and the music, so the two change according to the
    // player's progress.
    const std::int32_t block = Data::Database::GetLastLevel();
    if (backgroundPanel != nullptr) backgroundPanel->Setup(bgCollection.Get(block));
    SoundManager::PlayMusic(musicCollection.Get(block));
    // The count belongs to one level, so it starts again from zero here.
    _hintJokerHighlightCount = 0;
    if (Appendix::CrosspromoHelper::ServiceAvailable()) {
        Tandrel::Crosspromo::Crosspromo::Instance().RequestVideo(Appendix::Constants::Crosspromo_VideoPlacement_Interstitial,
                                                                0);
    }
    // The engine is called from the loading panel's callback, so the level is requested once the
    // panel reports back; without a panel it is requested at once.
    const auto load = [alive = Platform::Ref<GameSceneController>(this)] {
        GameSceneController* controller = alive.Get();
        if (controller != nullptr && controller->gameEngine != nullptr) controller->gameEngine->LoadLevel(controller->_gameLocale);
    };
    if (loadingPanel != nullptr) {
        loadingPanel->Toggle(true, load);
    } else {
        load();
    }
    // Without an in-app review sheet the native mode would never ask: the own popup asks instead.
    _nativeReviewModeEnabled =
        RemoteConfig::GetBoolean(RemoteConfigKeys::kReviewsGooglePlayNativeMode) && ReviewManager::HasInAppReview();
    // Called after the review mode has been worked out. The mode is read again for each level, so
    // a changed remote setting counts from the next start.
    PreloadAndroidReview();
}

// Fills the answer list and the keyboard while the loading card is still up. The card comes down
// in OnLevelPictureLoaded, once the picture is ready.
void GameSceneController::OnGameLevelStarted(const Level& level, const Models::LevelProgression& progression) {
    // Must be set before the refreshes below: RefreshKeyboardPredictions does nothing while no
    // level is in play.
    _levelInPlay = true;
    _levelEnding = false;
    // Cells beyond this level's number of answers are dismissed before the others are filled.
    if (answerList != nullptr) answerList->DismissUnusedAnswer(progression.CountAnswerToFound());
    RefreshAnswers(progression.DisplayableAnswers());
    if (answerList != nullptr) answerList->Toggle(true);
    // The other level types, Learning among them, keep the hint button off. The value is stored so
    // that each feedback can restore the button to it afterwards.
    _hintBtnIsUsable = level.State() == Level::Type::Normal || level.State() == Level::Type::Predictive;
    SetHintInteractable(_hintBtnIsUsable);
    RefreshKeyboardPredictions();
    RefreshCoinCounter();
    const std::int32_t completed = Data::Database::GetLastLevel();
    if (picturePanel == nullptr) {
        OnLevelPictureLoaded();
        return;
    }
    // The panel is given the number of the level being played, the style lookup the number
    // completed. After 4 completed levels the picture gets 5, while the style is looked up for 4;
    // if none is found, a default style is used.
    picturePanel->Refresh(level.Theme(), completed + 1, GetStyleForLevel(completed).value_or(Models::ThemeStyle{}),
                          [alive = Platform::Ref<GameSceneController>(this)] {
                              if (GameSceneController* controller = alive.Get()) controller->OnLevelPictureLoaded();
                          });
}

// The level becomes playable here: loading card away, level card in, then input, focus and popups.
// The first two steps also run for a level that is already ending, so the loading card does not
// stay up.
void GameSceneController::OnLevelPictureLoaded() {
    if (loadingPanel != nullptr) loadingPanel->Toggle(false, {});
    if (cardPanel != nullptr) cardPanel->Toogle(true, {});
    // A level its free jokers completed is already on its way out: no input, no popups.
    if (_levelEnding) return;
    ToggleInteraction(true);
    if (textfield != nullptr) textfield->Focus();
    ShowStartOfLevelPopup();
}

// At most one of the two message popups is shown, and the tutorial goes first. The highlight timer
// starts when that popup calls back, so time spent reading does not count as a pause in typing.
void GameSceneController::ShowStartOfLevelPopup() {
    CookiesStorage& cookies = *CookiesStorage::Instance();
    const auto scheduleHighlight = [alive = Platform::Ref<GameSceneController>(this)] {
        if (GameSceneController* controller = alive.Get()) controller->ScheduleHintJokerHighlightEventually();
    };
    if (!cookies.GetBool(CookiesStorageKey::Tuto) && tutoPopup != nullptr) {
        tutoPopup->Display([scheduleHighlight] {
            CookiesStorage::Instance()->SetBool(CookiesStorageKey::Tuto, true);
            // Someone who has just had the tutorial is spared the news popup, which would
            // otherwise come up at the next level. Both marks are set in the callback, so a
            // tutorial that never reached it is shown again.
            Appendix::WhatsNew::MarkAsDisplayed();
            scheduleHighlight();
        });
    } else if (Appendix::WhatsNew::ShouldDisplay() && whatsNewPopup != nullptr) {
        whatsNewPopup->Display([scheduleHighlight] {
            Appendix::WhatsNew::MarkAsDisplayed();
            scheduleHighlight();
        });
    } else {
        DisplayPromoteHintIfNeeded(Data::Database::GetLastLevel());
        ScheduleHintJokerHighlightEventually();
    }
}

// Ranks start at 1 and follow the order of the list. With three answers and only the second found,
// a normal level shows Hidden, Revealed, Hidden at ranks 1, 2 and 3; a learning level uses
// HiddenNoHint for the two others.
void GameSceneController::RefreshAnswers(const GameEngine::DisplayableAnswerList& answers) {
    if (answerList == nullptr) return;
    const bool learning = gameEngine != nullptr && gameEngine->LevelType() == Level::Type::Learning;
    std::int32_t rank = 1;
    for (const auto& [text, revealed] : answers) {
        using State = UI::AnswerCell::State;
        const State state = revealed ? State::Revealed : (learning ? State::HiddenNoHint : State::Hidden);
        answerList->SetupAnswer(rank++, state, text);
    }
}

void GameSceneController::RefreshKeyboardPredictions() {
    if (keyboard == nullptr || gameEngine == nullptr || !_levelInPlay) return;
    const auto type = gameEngine->LevelType();
    // Normal and learning levels get the space key whatever the predictions say. This comes before
    // the early return below, so it also holds when the engine has no predictions.
    if (type == Level::Type::Normal || type == Level::Type::Learning) keyboard->EnableSpaceKey();
    const auto predictions = gameEngine->GetCharacterPredictions();
    // No predictions is a normal answer: the keys then keep their present state.
    if (!predictions) return;
    keyboard->RefreshPredictions(*predictions, gameEngine->HaveSpaceInRemainingAnswer());
}

void GameSceneController::OnKeyboardKeyTyped(char16_t character) {
    // Any key press restarts the wait for the hint highlight, even when there is no text field to
    // write to.
    ResetScheduleHintJokerHighlight();
    SoundManager::PlayFX(SoundFX::Keyboard);
    Appendix::Haptics::Play(HapticType::Selection);
    if (textfield != nullptr) textfield->AppendInput(character);
}

void GameSceneController::OnKeyboardSpecialKeyTyped(UI::SpecialKeyButtonOptimized::Type type) {
    ResetScheduleHintJokerHighlight();
    SoundManager::PlayFX(SoundFX::Keyboard);
    Appendix::Haptics::Play(HapticType::Selection);
    if (textfield == nullptr) return;
    // Backspace edits the field, while dash and space are appended as ordinary characters through
    // the same call as the letters.
    switch (type) {
        case UI::SpecialKeyButtonOptimized::Type::Backspace: textfield->BackspaceInput(); break;
        case UI::SpecialKeyButtonOptimized::Type::Dash: textfield->AppendInput(u'-'); break;
        case UI::SpecialKeyButtonOptimized::Type::Space: textfield->AppendInput(u' '); break;
    }
}

void GameSceneController::OnValidateButtonClicked() {
    ResetScheduleHintJokerHighlight();
    SoundManager::PlayFX(SoundFX::InputAnswer);
    Appendix::Haptics::Play(HapticType::Selection);
    if (textfield == nullptr || gameEngine == nullptr) return;
    // A copy of the input, so clearing the field afterwards does not touch the guess.
    const std::u16string text = textfield->GetInput();
    // Between two levels the engine has no level to judge against: the guess waits in the field.
    if (text.empty() || !_levelInPlay) return;
    gameEngine->ValidateAnswer(text);
    // Cleared only after a guess was handed to the engine; the early returns above leave the typed
    // text in place.
    textfield->Clear();
}

// The engine passes the whole list, so all cells are set again, not just the one the hint opened.
void GameSceneController::OnHintUsed(const GameEngine::DisplayableAnswerList& answers) {
    Appendix::Haptics::Play(HapticType::SoftImpact);
    RefreshAnswers(answers);
    RefreshCoinCounter();
    RefreshKeyboardPredictions();
    // A hint can reveal the last answer, and no guess feedback follows it to make this check.
    CheckEndGame();
}

}  // namespace Vantle::Controllers

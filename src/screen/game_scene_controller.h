// The controller of the game screen: it starts every level behind the loading card, shows the
// theme and the answer list, turns the keyboard into edits of the answer field and the validate
// button into guesses for the game engine, plays the feedback of every guess, runs the end of a
// level with its progress panel, and starts the next one. Around the levels it sells hints,
// offers the daily reward and free coins, credits rewarded videos and cross-promotion installs,
// highlights the hint button after a pause in typing, asks for store reviews and tells the ad
// pacing when an interstitial may come. It lives for the rest of the run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/reward.h"
#include "crosspromo/crosspromo_app.h"
#include "crosspromo/crosspromo_placement.h"
#include "framework/navigation/scene_controller.h"
#include "framework/util/callback_list.h"
#include "game/engine/game_engine.h"
#include "game/engine/validation_feedback.h"
#include "rules/models/locale.h"
#include "screen/review_manager.h"
#include "ui/panels/collections.h"
#include "ui/panels/theme_style.h"
#include "ui/keyboard/function_key_button_optimized.h"

namespace Platform::UI {
class RectTransform;
}

namespace Vantle::UI {
class VirtualKeyboardOptimized;
class InputTextfield;
class InputPanel;
class AnswerList;
class ValidationAnimator;
class ProgressPanel;
class EndGameView;
class HintJokerButton;
class CurrencyCounter;
class CoinsAnimator;
class DailyRewardPopup;
class FreeCoinsPopup;
class HintPopup;
class PromoteHintPopup;
class RewardPopup;
class ActionPopup;
class SettingsPopup;
class PrivacyPopup;
class RatingPopup;
class LoadingPanel;
class CardPanel;
class PicturePanel;
class BackgroundPanel;
}  // namespace Vantle::UI

namespace Vantle::Controllers {

class GameSceneController final : public Korvane::Core::Controllers::Scenes::SceneController {
public:
    // The timer of the hint-button highlight.
    static constexpr const char* HighlightTimerName = "HighlightHintJoker";
    // Seconds away from the app within which a return may bring the resume interstitial.
    static constexpr double ResumeInterstitialMinSeconds = 15.0;
    static constexpr double ResumeInterstitialMaxSeconds = 600.0;

    // Collaborators, one object each in the scene (set when the scene is built).
    Controllers::GameEngine* gameEngine = nullptr;
    UI::VirtualKeyboardOptimized* keyboard = nullptr;
    UI::InputTextfield* textfield = nullptr;
    UI::InputPanel* inputPanel = nullptr;
    UI::AnswerList* answerList = nullptr;
    UI::ValidationAnimator* validationAnimator = nullptr;
    UI::ProgressPanel* progressPanel = nullptr;
    UI::EndGameView* endgameView = nullptr;
    UI::HintJokerButton* hintJokerButton = nullptr;
    UI::CurrencyCounter* coinCounter = nullptr;
    UI::CoinsAnimator* coinsAnimator = nullptr;
    UI::DailyRewardPopup* dailyRewardPopup = nullptr;
    UI::FreeCoinsPopup* freeCoinsPopup = nullptr;
    UI::HintPopup* hintPopup = nullptr;
    UI::PromoteHintPopup* promoteHintPopup = nullptr;
    UI::RewardPopup* rewardPopup = nullptr;
    UI::ActionPopup* errorPopup = nullptr;
    UI::ActionPopup* tutoPopup = nullptr;
    UI::ActionPopup* whatsNewPopup = nullptr;
    UI::SettingsPopup* settingsPopup = nullptr;
    UI::PrivacyPopup* privacyPopup = nullptr;
    UI::RatingPopup* ratingPopup = nullptr;
    UI::LoadingPanel* loadingPanel = nullptr;
    UI::CardPanel* cardPanel = nullptr;
    UI::PicturePanel* picturePanel = nullptr;
    UI::BackgroundPanel* backgroundPanel = nullptr;
    UI::BackgroundCollection bgCollection;
    UI::MusicCollection musicCollection;
    std::vector<Models::ThemeStyle> themeStyles;
    Platform::UI::RectTransform* settingsButton = nullptr;
    Platform::GameObject* canvas = nullptr;

    // Level flow.
    void StartGame();
    void OnGameLevelStarted(const Models::Level& level, const Models::LevelProgression& progression);
    void OnGameLevelAborted(const std::string& error);
    void OnGameLevelCompleted(const Models::Level& level, const Models::GameResult& result);
    void OnGameAnswerValidated(std::int32_t rank, const std::u16string& answer, std::int32_t reward);
    void OnGameAnswerInvalidated(std::int32_t rank, const std::u16string& answer);
    void OnGameAnswerDuplicated(std::int32_t rank, const std::u16string& answer);
    void OnHintUsed(const GameEngine::DisplayableAnswerList& answers);
    void OnGameFinished();
    void OnKeyboardKeyTyped(char16_t character);
    void OnKeyboardSpecialKeyTyped(UI::SpecialKeyButtonOptimized::Type type);
    void OnValidateButtonClicked();
    void OnSettingsButtonDidClick();
    void ToggleInteraction(bool enable);
    void ToggleInteractionWithoutKeyboard(bool enable);
    // The style of a level's title: the same rank always gets the same one.
    std::optional<Models::ThemeStyle> GetStyleForLevel(std::int32_t rank) const;

    // Hints, coins and rewards.
    void RefreshCoinCounter();
    void OnHintButtonDidClick();
    void UseHint();
    void OnCoinsCounterDidClick();
    void DisplayFreeCoinsOffer();
    void OnRewardedVideoAdRewarded(const Tandrel::Advertise::Reward& reward);
    void OnCrosspromoReady();
    void OnCrosspromoAppInstalled(const Tandrel::Crosspromo::CrosspromoApp& app,
                                  const std::optional<Tandrel::Crosspromo::CrosspromoReward>& reward);
    void DisplayPromoteHintIfNeeded(std::int32_t rank);
    void ScheduleHintJokerHighlightEventually();
    void HighlightHintJoker();
    void ResetScheduleHintJokerHighlight();
    void UnscheduleHintJokerHighlight();

    // Reviews and interstitials.
    bool CanShowRatingReview() const;
    void PreloadAndroidReview();
    void RequestRatingReviewIfNeeded();
    void ShowAndroidReview();
    void ShowInterstitialForUSIfNeeded();

    void OnBackTouchDidPress() override;

    // The hint-button highlights shown in the level in play.
    std::int32_t HintJokerHighlightCount() const { return _hintJokerHighlightCount; }
    bool AdDisplayed() const { return _adDisplayed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnCurrentSceneDidShow(const Korvane::Core::Controllers::Scenes::NavigationDataPtr& data) override;

private:
    void Subscribe();
    void Unsubscribe();
    void PlaceSafeAreaElements();
    void DisplayDailyRewardIfNeeded();
    void OnLevelPictureLoaded();
    void ShowStartOfLevelPopup();
    void RefreshAnswers(const GameEngine::DisplayableAnswerList& answers);
    void RefreshKeyboardPredictions();
    void ShowAnswerFeedback(Data::ValidationFeedback feedback, std::int32_t rank, const std::u16string& answer,
                            std::int32_t reward);
    void CheckValidationAnimatorIsRunning();
    void OnAnswerFeedbackEnded();
    void CheckEndGame();
    void OnProgressPanelClosed();
    void ShowRankReward(std::int32_t reward);
    void CoinBurst();
    void CreditCrosspromoReward(const Tandrel::Crosspromo::CrosspromoReward& reward);
    void ShowRewardedVideo(std::int32_t amount, const char* origin);
    // Every answer of the level is found; also true between two levels, when none is in play.
    bool AllAnswersFound() const;
    void SetHintInteractable(bool interactable);
    void OnResume();
    std::u16string UpperCased(const std::u16string& answer) const;

    Models::Locale _gameLocale = Models::Locale::EnglishInvariant();
    bool _hintBtnIsUsable = false;
    std::int32_t _rankLastAnswerFound = 0;
    std::u16string _lastAnswerFound;
    std::int32_t _hintJokerHighlightCount = 0;
    bool _adDisplayed = false;
    std::optional<Tandrel::Advertise::Reward> _pendingVideoReward;
    std::string _lastRewardedVideoOrigin = "unknown";
    bool _nativeReviewModeEnabled = false;
    std::unique_ptr<ReviewManager> _reviewManager;
    std::optional<ReviewInfo> _reviewInfo;
    // A level is loaded and not yet closed: guesses and hints reach the engine.
    bool _levelInPlay = false;
    // The level's last answer is found and its end has begun.
    bool _levelEnding = false;
    std::vector<std::function<void()>> _unsubscribers;
};

}  // namespace Vantle::Controllers

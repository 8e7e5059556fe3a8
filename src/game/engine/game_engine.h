// The rules of play for the level in progress. It asks the level server for the player's next
// level, restores any saved progress on it, judges every guess, pays each new answer, applies
// hints, finishes the level (counter, statistics, analytics, the guesses posted back) and, one
// second after the game screen asks for the next level, announces the points the level earned.
// It owns no widgets: the game screen subscribes to its events.
//
// A level that is already complete when it starts (its free jokers revealed every letter) is
// finished at once; after OnLevelStarted the engine raises OnHintUsed, which is where the screen
// checks for the end. A level finished whose result had not come when the app stopped is
// completed by the next LoadLevel instead of a new level: its points paid, OnLevelCompleted
// raised, and the following LoadLevel loads the next level.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/util/callback_list.h"
#include "game/engine/level_progression.h"
#include "rules/models/game_result.h"
#include "rules/models/level.h"
#include "rules/models/locale.h"
#include "platform/core/game_object.h"
#include "platform/sequences/routine.h"

namespace Vantle::Controllers {

class GameEngine : public Platform::Component {
public:
    template <typename... Args>
    using Event = Korvane::Core::Events::CallbackList<Args...>;
    using DisplayableAnswerList = Models::LevelProgression::DisplayableAnswerList;

    // Seconds between NextLevel and OnLevelCompleted.
    static constexpr double CompletionDelay = 1.0;

    // A level was loaded and its saved progress restored.
    Event<const Models::Level&, const Models::LevelProgression&> OnLevelStarted;
    // The level could not be loaded; the text says why.
    Event<const std::string&> OnLevelAborted;
    // The server has no further level for the player.
    Event<> OnGameOver;
    // A guess matched nothing: rank -1 and the guess as typed.
    Event<std::int32_t, const std::u16string&> OnWrongAnswer;
    // A new answer: rank 1..7, its display text (the guess as typed on a learning level) and the
    // coins just credited.
    Event<std::int32_t, const std::u16string&, std::int32_t> OnGoodAnswer;
    // The guess designates an answer already found or pre-revealed.
    Event<std::int32_t, const std::u16string&> OnAnswerDuplicated;
    // A hint was applied: what the answer list shows now.
    Event<const DisplayableAnswerList&> OnHintUsed;
    // The finished level and its points, CompletionDelay after NextLevel.
    Event<const Models::Level&, const Models::GameResult&> OnLevelCompleted;

    // Levels completed so far (the stored count, which never goes down).
    std::int32_t CurrentLevel() const;
    void SetCurrentLevel(std::int32_t level);
    // None until a level has been loaded.
    std::optional<Models::Level::Type> LevelType() const;
    // Answers found by guesses or completed by jokers (not the pre-revealed ones).
    std::int32_t GoodAnswersCount() const;
    // Distinct guesses that found nothing new.
    std::int32_t BadAnswersCount() const;
    const Models::LevelProgression& Progression() const { return _progression; }

    // ValidateAnswer, UseHint, NextLevel and GetCharacterPredictions need a level in play (from
    // OnLevelStarted to NextLevel) and throw std::logic_error without one.

    // Requests the player's next level in this locale; answers with OnLevelStarted,
    // OnLevelAborted or OnGameOver, or with OnLevelCompleted for a finished level left unpaid.
    void LoadLevel(const Models::Locale& locale);
    // Judges one guess and raises exactly one of OnWrongAnswer, OnGoodAnswer, OnAnswerDuplicated.
    void ValidateAnswer(const std::u16string& inputAnswer);
    // Applies one letter joker the player has already paid for, then raises OnHintUsed; refused
    // (logged) on a learning level.
    void UseHint();
    // Closes the finished level and schedules OnLevelCompleted.
    void NextLevel();
    // The letters the keyboard offers on a predictive level, those of the hidden answers and of
    // their alternatives; none (every key) otherwise.
    std::optional<std::set<char16_t>> GetCharacterPredictions() const;
    // Whether an answer still hidden contains a space.
    bool HaveSpaceInRemainingAnswer() const;
    bool AllAnswersFound() const;
    // Posts the player's like or dislike of the level in play.
    void RateLevel(bool like);

private:
    void OnLevelReceived(std::optional<Models::Level> level, std::optional<std::string> error,
                         std::int64_t responseCode);
    void StartLevel(Models::Level level);
    std::optional<std::int32_t> JudgeLearningGuess(const std::u16string& guess);
    std::optional<std::int32_t> JudgeGuess(const std::u16string& guess) const;
    // The display texts of the alternatives of the answers neither found nor pre-revealed.
    std::vector<std::u16string> HiddenAlternatives() const;
    void AcceptNewAnswer(std::int32_t index, const std::u16string& text);
    void FinishLevel();
    // Completes the finished level the store keeps; false when it keeps none.
    bool CompleteStoredLevel();
    Platform::Routine CompleteLevel(Models::Level level, std::int32_t total, std::int32_t good, std::int32_t bad);
    // The level in play (loaded and not yet closed by NextLevel); std::logic_error naming the
    // operation when there is none.
    const Models::Level& LevelInPlay(const char* operation) const;

    std::optional<Models::Level> _level;
    Models::Locale _locale = Models::Locale::EnglishInvariant();
    Models::LevelProgression _progression;
    // The level in play has run its completion path; it runs once per level.
    bool _finished = false;
    // The wait for a finished level's result, while it runs.
    Platform::RoutineHandle _completion;
    // Tells the answer to the latest LoadLevel from a late answer to an earlier one.
    std::uint64_t _loadRequest = 0;
};

}  // namespace Vantle::Controllers

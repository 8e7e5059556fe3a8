// The player's state inside one level: the guesses typed, the answers found and the letters
// revealed by jokers. It works out what the answer list shows, applies letter jokers, tells when
// the level is complete, and saves itself after every change, so that a player who leaves in the
// middle of a level finds the same state when that level is loaded again.
//
// It lives with the engine rather than with the level model because it saves through the stored
// progress, draws jokers from the engine's random generator and pays answers into the wallet.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/models/level.h"
#include "rules/models/level_progression_record.h"
#include "rules/models/level_progression_text.h"

namespace Vantle::Models {

// An operation that needs a level was called before one was bound.
class ProgressionStateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class LevelProgression {
public:
    // Display text and whether the answer is revealed, for ranks 1 to 7.
    using DisplayableAnswerList = std::vector<std::pair<std::u16string, bool>>;

    // Binds the level (which must outlive the binding) and empties the lists; saves nothing.
    void Initialize(Level& level);
    // Merges the saved progress of this same level (same id, same language, both learning or
    // neither), or else applies the level's free jokers; returns the level to play.
    Level& Restore();
    // Forgets the level and everything recorded, and saves the cleared record.
    void Reset();
    // Saves the record now, or when the last hold is let go while saves are held.
    void Save();

    // While one of these lives, saves wait and are made once, when the last one goes: a guess
    // recorded in several lists costs one save.
    class HeldSaves {
    public:
        explicit HeldSaves(LevelProgression& progression);
        ~HeldSaves();
        HeldSaves(const HeldSaves&) = delete;
        HeldSaves& operator=(const HeldSaves&) = delete;

    private:
        LevelProgression& progression_;
    };
    HeldSaves HoldSaves() { return HeldSaves(*this); }

    // Record a guess unless the same text is already recorded; save when recorded.
    void AddPlayerAnswer(const std::u16string& answer);
    void AddBrutPlayerAnswer(const std::u16string& brutAnswer);
    // Records a found answer (0..6) and saves.
    void AddIndexAnswerFound(std::int32_t index);
    // Reveals one hidden letter, drawn uniformly among the distinct ones, in every hidden answer;
    // answers it completes are found and paid. Nothing on a learning level.
    void UseJoker();

    bool AllAnswersFound() const;
    // 7, or on a learning level the slots its script fills.
    std::int32_t CountAnswerToFound() const;
    // What the answer list shows, upper-cased in the game culture.
    DisplayableAnswerList DisplayableAnswers() const;
    // One answer with its hidden letters shown as the hidden symbol; empty (and an error in the
    // log) on a learning level. std::out_of_range for an index outside 0..6.
    std::u16string DisplayableAnswer(std::int32_t index) const;
    // Normal forms of the found answers in the order found, then of the pre-revealed ones.
    std::vector<std::u16string> PreprocessAnswersFound() const;
    // The same with the display texts.
    std::vector<std::u16string> AnswersFound() const;
    std::int32_t GetUserTotalAnswers() const;

    bool IsBound() const { return level_ != nullptr; }
    const std::vector<std::u16string>& UserAnswers() const { return record_.userAnswers; }
    const std::vector<std::u16string>& BrutUserAnswers() const { return record_.brutUserAnswers; }
    const std::vector<std::int32_t>& IndexAnswersFound() const { return record_.indexAnswersFound; }
    const std::vector<char16_t>& JokerLetters() const { return record_.jokerLetters; }
    bool IsFound(std::int32_t index) const;
    // Found, or (except on a learning level) pre-revealed.
    bool IsRevealed(std::int32_t index) const;

private:
    const Level& BoundLevel(const char* message) const;
    void MergeSaved(const LevelProgressionRecord& saved);
    bool IsComplete(std::size_t index) const;
    using TextsOfLevel = const std::vector<std::u16string>& (Level::*)() const;
    std::vector<std::u16string> FoundTexts(TextsOfLevel textsOf, const char* message) const;

    void WriteRecord();

    LevelProgressionRecord record_;
    // The record's saved text, each guess encoded once (it only grows between replacements).
    LevelProgressionText text_;
    int saveHolds_ = 0;
    bool saveWaiting_ = false;
    Level* level_ = nullptr;
};

}  // namespace Vantle::Models

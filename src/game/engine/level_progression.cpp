/*
 * Records what the player has done on one level and derives from it what is found, complete and
 * visible. Initialize binds a level, Restore then merges the matching saved record or applies the
 * free jokers, and Reset unbinds it. Each change to the record asks for a save, which HeldSaves
 * can postpone so that several changes are written together. The level itself is not owned, and on
 * learning levels it is also modified, since its answers are the player's own guesses.
 */
#include "game/engine/level_progression.h"

#include <algorithm>

#include "game/data/database.h"
#include "game/data/player_wallet.h"
#include "game/engine/learning_slots.h"
#include "rules/toolkit.h"
#include "platform/base/log.h"
#include "platform/core/random.h"
#include "services/remoteconfig/remote_config.h"
#include "services/remoteconfig/remote_config_keys.h"

namespace Vantle::Models {
namespace {

using Appendix::Toolkit;

template <typename T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool IsNonHidden(char16_t c) {
    return std::find(Level::_nonHiddenCharacters.begin(), Level::_nonHiddenCharacters.end(), c) !=
           Level::_nonHiddenCharacters.end();
}

std::u16string UpperCased(const std::u16string& text) { return Toolkit::GameCulture().ToUpper(text); }

void PayFoundAnswer() {
    const std::int32_t reward = Korvane::Services::RemoteConfig::GetInt(Appendix::RemoteConfigKeys::kValidAnswerReward);
    Data::PlayerWallet::Credit(reward, Data::Currency::Coin);
}

}  // namespace

// Keeps a pointer, so the level must stay where it is until Reset or the next Initialize. Nothing
// is saved here: that would overwrite the stored state before Restore has read it.
void LevelProgression::Initialize(Level& level) {
    level_ = &level;
    record_ = LevelProgressionRecord{};
    text_.Forget();
    record_.id = level.Id();
    record_.locale = level.Locale();
    record_.state = level.State();
    if (level.IndexAnswers()) record_.indexAnswersLearning = *level.IndexAnswers();
}

Level& LevelProgression::Restore() {
    if (!level_) throw ProgressionStateError("Level progression isn't initialize before restore");
    Level& level = *level_;
    const std::optional<LevelProgressionRecord> saved = Data::Database::GetLevelProgression();
    const bool learning = level.State() == Level::Type::Learning;
    // The saved state is used only for the same level in the same locale, and only if both or
    // neither are learning levels, since the two kinds record their answers differently.
    if (saved && saved->locale == level.Locale() && saved->id == level.Id() &&
        (saved->state == Level::Type::Learning) == learning) {
        MergeSaved(*saved);
        return level;
    }
    // Only a level without usable saved state gets its free jokers. A restored one already has
    // their letters in its record, and drawing again would reveal more at each start. An answer
    // completed by a free joker is paid like any other.
    for (std::int32_t joker = 0; joker < level.PreJoker(); ++joker) UseJoker();
    return level;
}

void LevelProgression::MergeSaved(const LevelProgressionRecord& saved) {
    record_.userAnswers = saved.userAnswers;
    record_.brutUserAnswers = saved.brutUserAnswers;
    record_.indexAnswersFound = saved.indexAnswersFound;
    record_.jokerLetters = saved.jokerLetters;
    record_.indexAnswersLearning = saved.indexAnswersLearning;
    text_.Forget();
    if (level_->State() != Level::Type::Learning) return;
    // The saved script replaces the one that came with the level, because the positions of the
    // saved guesses refer to it. The slots are then refilled by the rule that filled them during
    // play.
    level_->SetIndexAnswers(saved.indexAnswersLearning);
    const auto slots = LearningSlots(saved.indexAnswersLearning, saved.userAnswers);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot]) level_->SetAnswer(slot, saved.userAnswers[*slots[slot]]);
    }
}

void LevelProgression::Reset() {
    level_ = nullptr;
    record_ = LevelProgressionRecord{};
    text_.Forget();
    // Replaces the stored state with an empty record, so the closed level is not restored later.
    Save();
}

// While a hold is active this only notes that a save is due; the end of the last hold writes the
// record.
void LevelProgression::Save() {
    if (saveHolds_ > 0) {
        saveWaiting_ = true;
        return;
    }
    WriteRecord();
}

void LevelProgression::WriteRecord() {
    text_.Update(record_);
    Data::Database::SetLevelProgressionJson(text_.Text());
}

LevelProgression::HeldSaves::HeldSaves(LevelProgression& progression) : progression_(progression) {
    ++progression_.saveHolds_;
}

LevelProgression::HeldSaves::~HeldSaves() {
    // Holds can nest: only the outermost one writes, and only if a save was asked for meanwhile.
    if (--progression_.saveHolds_ > 0 || !progression_.saveWaiting_) return;
    progression_.saveWaiting_ = false;
    try {
        progression_.WriteRecord();
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("Level progression not saved: ") + error.what());
    }
}

void LevelProgression::AddPlayerAnswer(const std::u16string& answer) {
    // Repeats are dropped and the order is kept, because on a learning level a guess's position in
    // this list selects its script entry.
    if (Contains(record_.userAnswers, answer)) return;
    record_.userAnswers.push_back(answer);
    Save();
}

void LevelProgression::AddBrutPlayerAnswer(const std::u16string& brutAnswer) {
    if (Contains(record_.brutUserAnswers, brutAnswer)) return;
    record_.brutUserAnswers.push_back(brutAnswer);
    Save();
}

// Does not check for repeats; ValidateAnswer and UseJoker call it only after IsRevealed has
// answered false.
void LevelProgression::AddIndexAnswerFound(std::int32_t index) {
    record_.indexAnswersFound.push_back(index);
    Save();
}

bool LevelProgression::IsFound(std::int32_t index) const { return Contains(record_.indexAnswersFound, index); }

// Found by the player or by jokers, or shown from the start. Pre-revealed answers are ignored on a
// learning level.
bool LevelProgression::IsRevealed(std::int32_t index) const {
    if (IsFound(index)) return true;
    return level_ && level_->State() != Level::Type::Learning && Contains(level_->PreAnswers(), index);
}

// Compares normal forms, the form in which joker letters are stored. Characters that are never
// hidden need no joker.
bool LevelProgression::IsComplete(std::size_t index) const {
    const std::u16string& normal = level_->PreprocessAnswers()[index];
    return std::all_of(normal.begin(), normal.end(),
                       [this](char16_t c) { return IsNonHidden(c) || Contains(record_.jokerLetters, c); });
}

// Reveals one random letter that still hides something, then records and pays each answer it
// completes. The hold turns the several changes into one write.
void LevelProgression::UseJoker() {
    const Level& level = BoundLevel("Level progression isn't initialize before use joker");
    if (level.State() == Level::Type::Learning) return;
    const HeldSaves held(*this);
    const auto& normals = level.PreprocessAnswers();
    std::vector<char16_t> candidates;
    for (std::size_t i = 0; i < normals.size(); ++i) {
        if (IsRevealed(static_cast<std::int32_t>(i))) continue;
        for (const char16_t c : normals[i]) {
            // Each letter is listed once however often it occurs: hidden answers "anna" and "nora"
            // with "n" already drawn leave a, o and r.
            if (IsNonHidden(c) || Contains(candidates, c) || Contains(record_.jokerLetters, c)) continue;
            candidates.push_back(c);
        }
    }
    if (candidates.empty()) {
        Platform::Log::Error("All letters have already been revealed");
        return;
    }
    const auto drawn = Platform::Random::Range(0, static_cast<std::int32_t>(candidates.size()));
    record_.jokerLetters.push_back(candidates[static_cast<std::size_t>(drawn)]);
    // One letter can complete several answers at once, so all are checked. Skipping revealed ones
    // keeps an answer from being paid twice.
    for (std::size_t i = 0; i < normals.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (IsRevealed(index) || !IsComplete(i)) continue;
        PayFoundAnswer();
        AddIndexAnswerFound(index);
    }
    // Needed even when no answer was completed, since the new letter itself has to be stored.
    Save();
}

bool LevelProgression::AllAnswersFound() const {
    BoundLevel("Level progression isn't initialize before check if all answers have been found.");
    // Distinct indices, so that a repeated entry cannot end a level early.
    std::int32_t revealed = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(Level::AnswerCount); ++i) {
        if (IsRevealed(i)) ++revealed;
    }
    return revealed >= CountAnswerToFound();
}

// A learning level asks only for the slots its script can fill; with the script 2, -1, 2, 0 two
// answers complete it.
std::int32_t LevelProgression::CountAnswerToFound() const {
    const Level& level = BoundLevel("Level progression isn't initialize before count answer to found in learning mode.");
    if (level.State() != Level::Type::Learning) return static_cast<std::int32_t>(Level::AnswerCount);
    return LearningSlotCount(level.IndexAnswers().value_or(std::vector<std::int32_t>{}));
}

// Masks the display text one character at a time, looking up each character's normal form among
// the joker letters, so spelling and punctuation stay as displayed. An index out of range throws,
// through at().
std::u16string LevelProgression::DisplayableAnswer(std::int32_t index) const {
    const Level& level = BoundLevel("Level progression isn't initialize before get displayable joker answer");
    if (level.State() == Level::Type::Learning) {
        Platform::Log::Error("Never used DisplayableAnswer method in learning mode");
        return {};
    }
    const std::u16string& answer = level.Answers().at(static_cast<std::size_t>(index));
    if (IsRevealed(index)) return answer;
    std::u16string masked = answer;
    for (char16_t& c : masked) {
        if (IsNonHidden(c)) continue;
        const std::optional<char16_t> normal = Toolkit::PreprocessChar(c);
        // A character without a normal form matches no joker letter and stays hidden until the
        // whole answer is revealed.
        if (!normal || !Contains(record_.jokerLetters, *normal)) c = Level::_hiddenSymbol;
    }
    return masked;
}

LevelProgression::DisplayableAnswerList LevelProgression::DisplayableAnswers() const {
    const Level& level = BoundLevel("Level progression isn't initialize before get displayable joker answer");
    DisplayableAnswerList pairs(Level::AnswerCount);
    if (level.State() == Level::Type::Learning) {
        const auto slots = LearningSlots(level.IndexAnswers().value_or(std::vector<std::int32_t>{}), record_.userAnswers);
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // Slots without a guess keep the default pair, so the list has the same length on
            // every level.
            if (slots[slot]) pairs[slot] = {UpperCased(record_.userAnswers[*slots[slot]]), true};
        }
        return pairs;
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        pairs[i] = {UpperCased(DisplayableAnswer(index)), IsRevealed(index)};
    }
    return pairs;
}

// Found answers come first, in the order they were found, followed by the pre-revealed ones. The
// member pointer selects which form of the texts is read, so both public methods share one rule.
std::vector<std::u16string> LevelProgression::FoundTexts(TextsOfLevel textsOf, const char* message) const {
    const Level& level = BoundLevel(message);
    const std::vector<std::u16string>& texts = (level.*textsOf)();
    std::vector<std::u16string> found;
    for (const std::int32_t index : record_.indexAnswersFound) found.push_back(texts.at(static_cast<std::size_t>(index)));
    if (level.State() == Level::Type::Learning) return found;
    for (const std::int32_t index : level.PreAnswers()) found.push_back(texts.at(static_cast<std::size_t>(index)));
    return found;
}

std::vector<std::u16string> LevelProgression::PreprocessAnswersFound() const {
    return FoundTexts(&Level::PreprocessAnswers, "Level progression isn't initialize before get preprocess answer found");
}

std::vector<std::u16string> LevelProgression::AnswersFound() const {
    return FoundTexts(&Level::Answers, "Level progression isn't initialize before get answer found");
}

// Counts distinct guesses, since AddPlayerAnswer drops repeats; the same number is the next script
// position on a learning level.
std::int32_t LevelProgression::GetUserTotalAnswers() const {
    return static_cast<std::int32_t>(record_.userAnswers.size());
}

const Level& LevelProgression::BoundLevel(const char* message) const {
    if (!level_) throw ProgressionStateError(message);
    return *level_;
}

}  // namespace Vantle::Models
